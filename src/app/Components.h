#pragma once

namespace lumen {

class Registry;

// The components of each folder of the game, a source file each.
void RegisterGameplayComponents(Registry& registry);
void RegisterDecorationComponents(Registry& registry);
void RegisterLobbyComponents(Registry& registry);
void RegisterMenuComponents(Registry& registry);
void RegisterQueueComponents(Registry& registry);
void RegisterRewardComponents(Registry& registry);
void RegisterScreenComponents(Registry& registry);
void RegisterServiceComponents(Registry& registry);
void RegisterTutorialComponents(Registry& registry);
void RegisterUpgradeComponents(Registry& registry);

}  // namespace lumen
