#pragma once

#include <string>

namespace lumen {

/// Gives the run its settings, HTTP client and local services, and registers the platform's components.
/// With a `servicesUrl`, every server is looked for below it.
void StartPlatform(const std::string& servicesUrl);

}  // namespace lumen
