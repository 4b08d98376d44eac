// The daily gift and the sales that greet the player, and the ways to quests and the relax corner.

#include "engine/Engine.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/bonuses/RelaxCorner.h"
#include "rewards/daily/DailyRewardController.h"
#include "rewards/offers/OfferControllers.h"
#include "rewards/quests/QuestPanel.h"

namespace lumen {

Task<> LobbyState::SpawnDailyRewardPanel(Callback onCloseCallBack) {
    constexpr double delay = 0.25;
    co_await RealSeconds(delay);
    // The lobby can go during the wait, so IsAlive is asked before its fields are used.
    if (IsAlive() && DailyRewardController::ShouldOpenDailyReward()) {
        DailyRewardController::Spawn(dailyRewardPanel, std::move(onCloseCallBack));
    }
}

void LobbyState::SpawnSalePackAtStartUp() {
    // One branch runs, and each passes on next. With no sale on, next is called directly, or the
    // chain would stop here.
    const Callback next = Then(&LobbyState::SpawnSwitchUpgradeComplete);
    if (StarterPackController::IsUnlocked()) {
        starterPackController->OnClick1(next);
    } else if (weekendSalePackController->IsUnlocked()) {
        weekendSalePackController->OnClickPack1(next);
    } else if (dailySalePackController->IsUnlocked()) {
        dailySalePackController->OnClickPack1(next);
    } else {
        next();
    }
}

void LobbyState::SpawnSalePack() {
    const Callback next = Then(&LobbyState::SpawnSwitchUpgradeComplete);
    // The conditions are tested together, so a starter pack that is unlocked but still cooling
    // down does not end the search: the weekend sale is tried, then the daily one. The spawn limit
    // is asked of the starter pack alone.
    if (StarterPackController::IsUnlocked() && !starterPackController->HasReachLimitSpawnCount() &&
        starterPackController->HasCoolDownRefresh()) {
        starterPackController->SilentSpawnPack(next);
    } else if (weekendSalePackController->IsUnlocked() && weekendSalePackController->HasCoolDownRefresh()) {
        weekendSalePackController->SilentSpawnPack(next);
    } else if (dailySalePackController->IsUnlocked() && dailySalePackController->HasCoolDownRefresh()) {
        // The order ranks the sales: the daily one gets its turn only when both others are locked
        // or held back.
        dailySalePackController->SilentSpawnPack(next);
    } else {
        next();
    }
}

void LobbyState::OnClickRelaxConner() const {
    // Does nothing when no FreeRubyVideoRewards is found.
    if (const auto* corner = FindFirst<FreeRubyVideoRewards>()) corner->OnClickClaim();
}

void LobbyState::ShowQuestMissstion() const {
    HideSideMenus();
    dailyMissionPanel.Instantiate();
}

}  // namespace lumen
