#include "rewards/Popups.h"

#include "engine/Engine.h"
#include "lobby/menu/LobbyState.h"
#include "rewards/daily/RewardPanel.h"

namespace lumen {

void HideLobbyMenus() {
    if (LobbyState* lobby = FindFirst<LobbyState>()) lobby->HideSideMenus();
}

void ShowLobbyMenus() {
    if (LobbyState* lobby = FindFirst<LobbyState>()) lobby->ShowSideMenus();
}

void ClosePopup(Object& popup, float seconds) {
    popup.Get<Animator>().Play("Disappear");
    popup.DestroyAfter(seconds);
}

void GivePrize(const Template<RewardPanel>& panel, const Pack& pack, Callback onClose,
               const std::string& adsName) {
    RewardPanel::Spawn(panel, pack, std::move(onClose), true, false, adsName, 2);
}

}  // namespace lumen
