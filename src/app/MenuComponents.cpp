/*
 * Registers the main menu's states and panels along with the heart, language, rating and profile
 * types. SetUpGame calls it late, after the lobby, upgrade and reward types and before the
 * tutorials.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "lobby/hearts/HeartTicker.h"
#include "lobby/hearts/RefillEnergyState.h"
#include "lobby/mainmenu/LobbyEffect.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/mainmenu/NewHotelPanel.h"
#include "lobby/mainmenu/PlayPanelState.h"
#include "lobby/mainmenu/SettingState.h"
#include "lobby/panels/CheatButton.h"
#include "lobby/panels/LanguagePanels.h"
#include "lobby/panels/SaveProgressPanel.h"
#include "lobby/panels/UpgradeWithRubyPanel.h"
#include "lobby/widgets/CountingText.h"
#include "lobby/widgets/PopupOpener.h"

namespace lumen {

void RegisterMenuComponents(Registry& registry) {
    registry.Add<LobbyState, LobbyEffect, HeartTicker, CountingText, PopupOpener, RemarkOpener>();
    registry.Add<PlayPanelState, RefillEnergyState, SettingState, QuitGamePanel>();
    // Add receives the exact types named, so a further class in one of these headers stays
    // unregistered until its own name joins a list.
    registry.Add<NewHotelPanel, HotelAchievement>();
    registry.Add<LanguagePanel, LanguagesPanel, RatePanel, UpgradeWithRubyPanel, CheatButton>();
    registry.Add<SaveProgressPanel, ProfileNameController, ProfilePicController>();
}

}  // namespace lumen
