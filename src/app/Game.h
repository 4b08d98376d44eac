#pragma once

#include "engine/Application.h"

namespace lumen {

/// Readies the current application to run Lumenstay: its platform, and every component that content names.
/// With a `servicesUrl`, every server is looked for below it.
void SetUpGame(const std::string& servicesUrl);

/// Loads the first scene, and starts the Zenq client around it.
void StartGame(const std::string& scene = "Boot");

}  // namespace lumen
