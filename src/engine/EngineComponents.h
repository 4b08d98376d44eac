/*
 * Declares the one function that adds the engine's components to a registry.
 */
#pragma once

namespace lumen {

class Registry;

void RegisterEngineComponents(Registry& registry);

}  // namespace lumen
