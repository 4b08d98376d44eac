#include "app/Game.h"

#include "app/Components.h"
#include "engine/content/Description.h"
#include "engine/scene/World.h"
#include "foundation/Components.h"
#include "platform/Platform.h"

namespace lumen {

void SetUpGame(const std::string& servicesUrl) {
    StartPlatform(servicesUrl);
    Registry& registry = Use<Registry>();
    RegisterFoundationComponents(registry);
    RegisterServiceComponents(registry);
    RegisterScreenComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterMenuComponents(registry);
}

void StartGame(const std::string& scene) {
    Use<World>().LoadSceneNow(scene);
}

}  // namespace lumen
