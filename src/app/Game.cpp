/*
 * Brings the game up in two steps that main calls in order, once the Application exists and the
 * window is open. SetUpGame starts the platform and fills the registry; StartGame then loads a
 * scene, whose content can name only what was registered before.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "backend/core/ZenqInitialization.h"
#include "engine/content/Description.h"
#include "engine/scene/World.h"
#include "foundation/Components.h"
#include "platform/Platform.h"

namespace lumen {

void SetUpGame(const std::string& servicesUrl) {
    // An empty address is valid here: main passes one when no --services argument is given.
    StartPlatform(servicesUrl);
    Registry& registry = Use<Registry>();
    RegisterFoundationComponents(registry);
    RegisterServiceComponents(registry);
    RegisterScreenComponents(registry);
    RegisterGameplayComponents(registry);
    RegisterQueueComponents(registry);
    RegisterDecorationComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterUpgradeComponents(registry);
    RegisterRewardComponents(registry);
    RegisterMenuComponents(registry);
    RegisterTutorialComponents(registry);
}

void StartGame(const std::string& scene) {
    // The settings are read before the scene loads, and OnRuntimeInitialized runs after
    // LoadSceneNow has returned.
    Zenq::ZenqInitialization::LoadSettings();
    Use<World>().LoadSceneNow(scene);
    Zenq::ZenqInitialization::OnRuntimeInitialized();
}

}  // namespace lumen
