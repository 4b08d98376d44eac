#pragma once

#include <string>

namespace lumen::Zenq {

/// The client's own version.
constexpr const char* zenqSdkVersion = "1.2.3.8";

namespace Utils {

/// The version of the engine below the client.
constexpr const char* engineVersion = "Lumen 1.0";

/// In a web browser the client keeps no files and has no background runner.
bool IsBrowserBuild();
bool HasNetwork();
/// Empty in a web browser.
std::string GetPackageName();

}  // namespace Utils

}  // namespace lumen::Zenq
