/*
 * Keeps a shelf stocked by a cycle that runs in `OnUpdate` instead of in the assistant's work.
 * `StartCycle` sets the time, `OnUpdate` runs it down during play, and `CompleteWork` fills the
 * shelf. A visit takes the first product and starts the cycle again.
 */
#include "level/stations/WaterMachine.h"

#include "engine/Engine.h"
#include "engine/draw/Particles.h"
#include "foundation/Foundation.h"
#include "level/orders/FoodFactory.h"
#include "level/stations/RoundClockController.h"

namespace lumen {

void WaterMachine::Describe(Description& d) {
    ProductionMachine::Describe(d);
    d.Field("itemId", &WaterMachine::itemId);
    d.Field("spawnsPos", &WaterMachine::spawnsPos);
    d.Field("tick", &WaterMachine::tick);
    d.Handler("OnMachineSelect", &WaterMachine::OnSelect);
}

void WaterMachine::OnEnable() {
    ProductionMachine::OnEnable();
    if (!isMachineUnlocked) return;
    currentSpawnPos = AtLevel(spawnsPos, Level());
    for (const Ref<Object>& shelf : spawnsPos) shelf->SetActive(shelf == currentSpawnPos);
    maxFood = AtLevel(RowOf(id).count, Level());
    // Each product needs a child of the shelf as its place, so 4 products on a shelf of 3 places
    // become 3.
    if (maxFood > currentSpawnPos->ChildCount()) {
        Log::Error("{} has no room for {} products", currentSpawnPos->Path(), maxFood);
        maxFood = currentSpawnPos->ChildCount();
    }
}

void WaterMachine::OnLevelStart() {
    // Must come first, as `StartCycle` copies `workDuration`.
    UpdateWorkDuration();
    StartCycle();
}

void WaterMachine::StartCycle() {
    Enter(MachineStates::Working);
    timeRemain = workDuration;
}

void WaterMachine::OnUpdate() {
    // Stands before the play check, so a finished effect is put away during a pause too.
    if (tick->Owner().IsActive() && !tick->IsPlaying()) tick->Owner().SetActive(false);
    if (!isPlaying || state != MachineStates::Working) return;
    TickWork(RoundClockController::greenFace);
    if (timeRemain <= 0) CompleteWork();
}

void WaterMachine::CompleteWork() {
    // Magic calls this on locked stations too, and those have no shelf chosen.
    if (!isMachineUnlocked) return;
    workClock->SetFillAmount(1, false);
    workClock->HideClock();
    Enter(MachineStates::Completed);
    tick->Owner().SetActive(true);
    tick->Play();

    // Leftovers are disposed of, not topped up: 1 left of 3 gives 3 new ones.
    for (const Ref<Food>& stale : std::exchange(activeFoods, {})) stale->DisposeFood();
    for (int place = 0; place < maxFood; ++place) {
        activeFoods.emplace_back(
            FoodFactory::Instance().SpawnFoodById(itemId, currentSpawnPos->Child(place)));
    }
    Send(KyxMessageType::OnDataChange);
}

Routine WaterMachine::ProcessWork() {
    isWorkDone = false;
    if (activeFoods.empty() || !character->CanHoldItem()) {
        co_await Refuse(activeFoods.empty() ? BubbleType::WORKING : BubbleType::FULLHAND);
    } else {
        character->TakeItem(*activeFoods.front());
        // Dropped from the list so that the next refill does not dispose of what she is holding.
        activeFoods.erase(activeFoods.begin());
        StartCycle();
    }
    isWorkDone = true;
}

}  // namespace lumen
