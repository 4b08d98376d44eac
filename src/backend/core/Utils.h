#pragma once

#include <string>

namespace lumen::Zenq {

/// The client's own version.
constexpr const char* zenqSdkVersion = "1.2.3.8";

namespace Utils {

/// In a web browser the client keeps no files and has no background runner.
bool IsBrowserBuild();
bool HasNetwork();
/// Empty in a web browser.
std::string GetPackageName();

}  // namespace Utils

}  // namespace lumen::Zenq
