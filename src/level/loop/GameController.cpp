/*
 * Drives a level as one long routine: a start, rounds of play with an offer after a round that
 * missed the objective, and an end that decides and saves the result. Play is stopped by the
 * limits and the conditions, not by reaching the objective. The limits combine `currentLevel` with
 * the bonuses won through offers, so an accepted offer lets the same loop go on. The offer and its
 * answers meet in `waitForSecondChance`, which the routine polls until an answer clears it.
 */
#include "level/loop/GameController.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerFactory.h"
#include "level/screens/SecondChanceState.h"
#include "services/audio/AudioController.h"
#include "services/logserver/APIController.h"

namespace lumen {

using enum KyxMessageType;

namespace {

constexpr float alarmSeconds = 2;
constexpr float loseReasonSeconds = 3;
constexpr float offerPollSeconds = 0.1f;
constexpr float resultDelay = 2;

}  // namespace

void GameController::Describe(Description& d) {
    Manager::Describe(d);
    d.Field("timeOutClip", &GameController::timeOutClip);
    d.Field("objectiveGainClip", &GameController::objectiveGainClip);
    d.Field("endGameClip", &GameController::endGameClip);
    d.Field("mainStateMachine", &GameController::mainStateMachine);
    d.Field("subStateMachine", &GameController::subStateMachine);
}

void GameController::OnEnable() {
    // The pointer is taken once and not refreshed, so the current level has to be chosen before
    // this object is enabled.
    currentLevel = &LevelDataController::Instance().CurrentLevel();
}

int GameController::GetObjectiveGain() const {
    switch (static_cast<Objective>(currentLevel->objectiveId)) {
        case Objective::Coins: return coinGain;
        case Objective::Likes: return likeGain;
        case Objective::HappyGuests: return happyGain;
        case Objective::CheckIns: return servedGain;
    }
    // An objective id without a counter gains nothing, so it counts as reached only if the level
    // asks for 0 or less.
    return 0;
}

bool GameController::IsObjectiveReached() const {
    return GetObjectiveGain() >= currentLevel->objective;
}

bool GameController::LimitReach() const {
    return RemainTime() <= 0 || CustomerFactory::Instance().totalCompletedCustomer >= TotalCustomers();
}

bool GameController::IsConditionViolate() {
    const auto breaches = [this](Condition condition) {
        switch (condition) {
            case Condition::NoGuestLost: return guestOut;
            case Condition::NothingThrown: return throwCount;
            case Condition::NoOrderUnserved: return noServeCount;
        }
        // A condition without a counter has no breaches, so it can't stop play.
        return 0;
    };
    bool isViolated = false;
    for (const int condition : currentLevel->conditions) {
        if (breaches(static_cast<Condition>(condition)) <= 0) continue;
        violatedId = condition;
        isViolated = true;
    }
    return isViolated;
}

float GameController::RemainTime() const {
    return static_cast<float>(startTimeStamp + TotalTime() - GameTime());
}

int GameController::TotalTime() const {
    return currentLevel->limitTime + bonusTime;
}

int GameController::TotalCustomers() const {
    return static_cast<int>(currentLevel->customers.size()) + bonusCustomer;
}

int GameController::TotalConditions() const {
    return static_cast<int>(currentLevel->conditions.size());
}

void GameController::SecondChance() {
    // Only the counters are cleared. If the time is also up or all guests have gone, `MustStop`
    // still holds and the loop goes on to the end.
    noServeCount = guestOut = throwCount = 0;
    waitForSecondChance = false;
}

void GameController::AddCustomerAndTime(int totalCustomer, int totalTime) {
    CustomerFactory& guests = CustomerFactory::Instance();
    guests.StopSpawn();
    // This has to come before `bonusCustomer` grows. With 10 guests of whom 8 have gone, an offer
    // of 3 sets the count to 10 and then the total to 13, so the limit is reached after three more
    // departures. Without this line it would take five, although only three are spawned here.
    guests.totalCompletedCustomer = TotalCustomers();
    waitForSecondChance = false;
    bonusCustomer += totalCustomer;
    bonusTime += totalTime;
    guests.SpawnCustomers(totalCustomer);
}

void GameController::StartGameLoop() {
    StartRoutine(GameLoop());
}

Routine GameController::GameLoop() {
    co_await GameStart();
    // The bound allows five offers. The sixth stop raises `retryCount` to 6, for which
    // `OfferSecondChance` shows the reason but makes no offer.
    while (retryCount <= maxSecondChances) {
        co_await GamePlay();
        if (IsObjectiveReached()) break;
        co_await OfferSecondChance();
        // A declined offer changes no limit or counter, so the cause of the stop still holds and
        // ends the loop here.
        if (MustStop()) break;
    }
    co_await GameEnd();
}

Routine GameController::GameStart() {
    for (const BoostType boost : LevelDataController::Instance().boosts) {
        DataController::Instance().UseCollectible(boost, 1);
        LogAnalytics("booster_use", {{"name", std::to_string(IdOf(boost))}});
    }
    // `RemainTime` counts from this stamp, so it must be set before `GamePlay` first tests the
    // limits.
    startTimeStamp = GameTime();
    co_await NextFrame();
    CustomerFactory::Instance().StartSpawn();
    Send(OnGameStart, currentLevel->conditions);
    LogAnalytics("level_start");
    APIController::Instance().TrackLevel({currentLevel->Key().ToString(), "start", 0});
}

Routine GameController::GamePlay() {
    // Both flags belong to one round, so the alarm can sound again after an offer has added time.
    bool hasRungAlarm = false;
    bool hasCheered = false;
    Send(OnGamePlay);
    while (!MustStop()) {
        co_await NextFrame();
        if (RemainTime() < alarmSeconds && !std::exchange(hasRungAlarm, true)) PlaySfx(timeOutClip);
        if (IsObjectiveReached() && !std::exchange(hasCheered, true)) PlaySfx(objectiveGainClip);
    }
    Send(OnGamePause);
}

// Says why play has stopped and, while second chances are left, waits for the player's answer to one.
Routine GameController::OfferSecondChance() {
    if (MustStop()) ++retryCount;
    // Game time stands still during the offer, so it uses up none of the player's remaining
    // seconds. The waits below therefore have to run in real time, or they would not finish.
    SetTimeScale(0);
    subStateMachine->ChangeState("ViolateState");
    co_await RealSeconds(loseReasonSeconds);

    if (retryCount > maxSecondChances) {
        subStateMachine->ChangeState(0);
    } else {
        const bool withVideo = SecondChanceState::ShouldShowSecondChanceWithVideo();
        subStateMachine->ChangeState(withVideo ? "AdsSecondChanceState" : "SecondChanceState");
        waitForSecondChance = true;
        while (waitForSecondChance) co_await RealSeconds(offerPollSeconds);
    }
    SetTimeScale(1);
}

Routine GameController::GameEnd() {
    CustomerFactory::Instance().StopSpawn();
    // The result is fixed before the delay, during which guests still in the hotel could change
    // the counters. A reached objective does not win the level if a condition is broken.
    const bool isWon = IsObjectiveReached() && !IsConditionViolate();
    Send(OnGameEnd, isWon ? 1 : 0);
    Send(OnAddStar, isWon ? 1 : 0);
    Send(isWon ? OnWinGame : OnLoseGame);
    if (isWon) PlaySfx(endGameClip);
    co_await Seconds(resultDelay);

    DataController& save = DataController::Instance();
    if (isWon && currentLevel->chapter == LevelDataController::Instance().LatestKey().chapter) {
        // The value is the number of tries: after two losses a win sends 3. It has to be read
        // before `lostCount` is reset below.
        APIController::Instance().TrackLevel(
            {"fw_" + currentLevel->Key().ToString(), "firstwin", save.Data().lostCount + 1});
    }
    mainStateMachine->ChangeState(isWon ? "WinState" : "LoseState");
    save.Data().lostCount = isWon ? 0 : save.Data().lostCount + 1;
    save.SaveData();
    LogAnalytics("level_end");
}

}  // namespace lumen
