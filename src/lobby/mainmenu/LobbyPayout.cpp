// What follows a win: the payout, the progress box, and the way to a new hotel.

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/mainmenu/LobbyEffect.h"
#include "lobby/mainmenu/LobbyState.h"

namespace lumen {

Routine LobbyState::DelayReward() {
    LevelDataController& levels = LevelDataController::Instance();
    blockLobby->SetActive(true);
    const LevelData& won = *std::exchange(levels.lastestPassLevel, nullptr);
    PayOut(won);
    co_await NextFrame();
    Owner().Get<LobbyEffect>().InitProgressBar();
    blockLobby->SetActive(false);
}

void LobbyState::PayOut(const LevelData& won) {
    constexpr float propsLand = 1;
    const LevelDataController& levels = LevelDataController::Instance();
    DataController& data = DataController::Instance();
    LobbyEffect& effect = Owner().Get<LobbyEffect>();

    levelText->SetText(won.id);
    LobbyEffect::IncreaseLevel(*levelText, levels.CurrentLevel().id);
    const Vec3 source = levelText->Owner().WorldPosition();
    effect.IncreaseCoinEffect(source, levels.totalCoinGain);
    // The stars need no grant: the balance counts those of every passed level.
    effect.IncreaseStarEffect(source, won.star);

    data.SetCoin(Utils::ToInt(static_cast<double>(data.Coin()) + levels.totalCoinGain));
    FirebaseServiceController::LogGoldEarn("level", levels.totalCoinGain);
    data.SetHeartQuietly(data.Heart() + 1);
    MessageManager::Instance().SendMessageWithDelay({KyxMessageType::OnDataChange}, propsLand);
    effect.SpawnBoxPropEffect(levelText->Owner());
    effect.ShowProgressNumber();
}

Task<> LobbyState::LoadLastestWorld() {
    LevelDataController& levels = LevelDataController::Instance();
    const int hotel = levels.LatestKey().chapter;
    co_await RealSeconds(0.35);
    if (!IsAlive()) co_return;
    worldIndex = hotel;
    levels.currentLevel = LevelOfferedBy(hotel);
    ShowLevel(levels.CurrentLevel());
}

}  // namespace lumen
