#include "app/Components.h"
#include "engine/content/Description.h"
#include "lobby/hearts/HeartTicker.h"
#include "lobby/mainmenu/LobbyEffect.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/widgets/CountingText.h"

namespace lumen {

void RegisterMenuComponents(Registry& registry) {
    registry.Add<LobbyState, LobbyEffect, HeartTicker, CountingText>();
}

}  // namespace lumen
