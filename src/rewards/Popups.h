#pragma once

// What the popups of quests, offers and bonuses all do.

#include "engine/content/Template.h"

namespace lumen {

struct Pack;
class RewardPanel;

/// The lobby's left, right and centre menus make way for a popup. Without a lobby these do nothing.
void HideLobbyMenus();
void ShowLobbyMenus();

/// Plays "Disappear", and destroys the popup when that is over.
void ClosePopup(Object& popup, float seconds = 0.35f);

/// Has the reward panel show and grant a pack, with no video to double it.
void GivePrize(const Template<RewardPanel>& panel, const Pack& pack, Callback onClose = {},
               const std::string& adsName = "default");

}  // namespace lumen
