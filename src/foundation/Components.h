/*
 * Declares the registration call; Registry is only forward-declared, so including this stays
 * cheap.
 */
#pragma once

namespace lumen {

class Registry;

void RegisterFoundationComponents(Registry& registry);

}  // namespace lumen
