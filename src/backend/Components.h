#pragma once

namespace lumen {

class Registry;

/// The client's components that a host may place in its scenes.
void RegisterZenqComponents(Registry& registry);

}  // namespace lumen
