#pragma once

#include <string>

namespace lumen {

/// What servers are told about the machine and the game on it.
struct Device {
    Device();

    /// Random, made once for each data folder.
    std::string id;
    std::string model;
    std::string operatingSystem;
    /// "Linux", "Android", "IOS" or "Browser".
    std::string platformName;
    /// The resource "build_version" up to its build number.
    std::string appVersion;
};

}  // namespace lumen
