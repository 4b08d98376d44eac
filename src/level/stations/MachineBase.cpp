/*
 * Gives stations their common ground: unlocking, work time, visits, clocks and handing over what
 * they make. A tap ends up as a walk and a WorkCommand in the assistant's ring, and the latter
 * calls the station's Work. InitMachine has to set the base duration before UpdateWorkDuration
 * derives the real one from it, and ChangeClock has to pick a clock before CountDown fills and
 * hides it.
 */
#include "level/stations/MachineBase.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/loop/Effects.h"
#include "level/orders/FoodFactory.h"
#include "level/staff/CommandIndexTag.h"
#include "level/stations/RoundClockController.h"
#include "services/audio/AudioController.h"

namespace lumen {

namespace {

// Stored in the preferences under the station's id; a station without an entry reads as -1 and
// plays nothing.
constexpr int unlockEffectDue = 1;
constexpr int unlockEffectShown = 0;

}  // namespace

void MachineBase::Describe(Description& d) {
    Component::Describe(d);
    d.Field("id", &MachineBase::id);
    d.Field("character", &MachineBase::character);
    d.Field("target", &MachineBase::target);
    d.Field("indexTag", &MachineBase::indexTag);
    d.Optional("upgradeEffectTemplate", &MachineBase::upgradeEffectTemplate);
    d.Optional("workClockNormal", &MachineBase::workClockNormal);
    d.Optional("workClockBoost", &MachineBase::workClockBoost);
}

void MachineBase::OnDisable() {
    Unsubscribe(this);
}

float MachineBase::TimeMultiplier() {
    return LevelDataController::Instance().HasBoost(BoostType::WorkSpeed) ? 0.5f : 1;
}

int MachineBase::CoinMultiplier() {
    return LevelDataController::Instance().HasBoost(BoostType::GoldEarn) ? 2 : 1;
}

const MachineData& MachineBase::RowOf(int stationId) {
    const MachineData* row = HotelDataController::Instance().GetMachineDataById(stationId);
    // Throwing here spares the callers a null check on the row.
    if (!row) throw std::runtime_error(fmt::format("no hotel's table has the station {}", stationId));
    return *row;
}

float MachineBase::WorkTimeOf(int stationId) {
    return AtLevel(RowOf(stationId).workTimes, DataController::Instance().GetItemLevel(stationId));
}

int MachineBase::Level() const {
    return DataController::Instance().GetItemLevel(id);
}

void MachineBase::InitMachine() {
    const int levelId = LevelDataController::Instance().CurrentLevel().id;
    const int opensAt = RowOf(id).unlock;
    isMachineUnlocked = levelId >= opensAt;
    // A station that opens at level 5 is marked only when level 5 is set up; at level 6 it is open
    // too, but its mark is left as it was.
    if (levelId == opensAt) Prefs().SetInt(std::to_string(id), unlockEffectDue);
    // The order of the children matters: the first shows while the station is locked, the second
    // once it is open.
    Owner().Child(0).SetActive(!isMachineUnlocked);
    Owner().Child(1).SetActive(isMachineUnlocked);
    if (isMachineUnlocked) workDurationBase = WorkTimeOf(id);
}

void MachineBase::UpdateWorkDuration() {
    const auto percentOff = static_cast<float>(PassHelperController::Instance().CurrentHelp().workTimeMult);
    // The help's figure is a percentage taken off: a base of 10 with the speed boost and 20
    // percent off gives 10 * 0.5 * 0.8 = 4.
    workDuration = workDurationBase * TimeMultiplier() * (1 - percentOff / 100);
}

void MachineBase::ChangeClock() {
    // The old clock is hidden before the switch, or its face could stay up beside the new one.
    if (workClock) workClock->HideClock();
    workClock = TimeMultiplier() < 1 ? workClockBoost : workClockNormal;
}

void MachineBase::PlayUnlockEffectIfDue() {
    const std::string key = std::to_string(id);
    if (Prefs().GetInt(key, -1) != unlockEffectDue) return;
    // Marked as shown before the delayed routine starts, so a second call during the delay does
    // not play it twice.
    Prefs().SetInt(key, unlockEffectShown);
    StartRoutine(DelayUpgradeEffect());
}

Routine MachineBase::DelayUpgradeEffect() const {
    co_await Seconds(0.25);
    SpawnEffect(upgradeEffectTemplate, Owner().WorldPosition(), 1);
    Bounce(Owner(), Owner().scale, 1.15f);
}

void MachineBase::QueueVisit() {
    QueueWalkAndWork(std::make_unique<MoveCommand>(target->WorldPosition(), indexTag));
}

void MachineBase::QueueVisit(PrecheckDelegate precheck, int payload, std::optional<Vec3> place) {
    // The precheck runs when the walk's turn comes and may hold a pointer to this station, as
    // CleanRoom's does. If the station is gone by then, the guard answers no without calling it.
    const PrecheckDelegate guarded = [life = GetLife(), precheck = std::move(precheck)](int value) {
        return life && precheck(value);
    };
    QueueWalkAndWork(std::make_unique<ConditionMoveCommand>(place.value_or(target->WorldPosition()), guarded,
                                                            payload, indexTag));
}

void MachineBase::QueueWalkAndWork(std::unique_ptr<Command> walk) {
    PlaySfx(character->commandClip);
    // The walk must go in before the work. The pair needs two free slots, since a command that
    // finds the ring full is dropped.
    character->AddCommand(std::move(walk));
    character->Queue<WorkCommand>(*this);
}

void MachineBase::AnimateAssistant(const std::string& animName) const {
    // Flips her when she stands left of the station, which is then on her right.
    character->PlayAnimation(animName, character->Position().x < Owner().WorldPosition().x);
}

Routine MachineBase::Refuse(BubbleType reason, int itemId, float seconds) const {
    PlaySfx(character->errorHandClip);
    AnimateAssistant("Fail");
    character->ThrowBubble(reason, itemId);
    // A station that awaits this before setting isWorkDone keeps her in place for that long.
    co_await Seconds(seconds);
}

Routine MachineBase::CountDown(int clockFace) {
    timeRemain = workDuration;
    while (timeRemain > 0) {
        // Waits first, so the frame in which the work starts takes nothing off the time.
        co_await NextFrame();
        TickWork(clockFace);
    }
    workClock->HideClock();
}

void MachineBase::TickWork(int clockFace) {
    timeRemain -= DeltaTime();
    // The clock fills as time runs out: with 1 of 4 seconds left it stands at 0.75.
    workClock->SetFillAmount(1 - timeRemain / workDuration, clockFace);
}

void MachineBase::HandOver(int itemId) const {
    if (Food* made = FoodFactory::Instance().SpawnFoodById(itemId, Owner())) {
        // TakeItem throws when both hands are full, so a free hand has to be made sure of before
        // this is called.
        character->TakeItem(*made);
    } else {
        Log::Error("{} makes {}, which is not among the hotel's products", Owner().Path(), itemId);
    }
}

}  // namespace lumen
