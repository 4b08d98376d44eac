/*
 * Reads the open level into the plain data that the planner works on: where the assistant stands,
 * what it holds, where products come from and what waits to be done. SurveyWorkload puts this
 * together, taking its sources from SurveySources and its errands first from the rooms and then
 * from the queues. RoomForNextGuest answers a separate question, which room to give the guest at
 * the head of the line, and shares AskedRoom with the room errands so that both go by the same
 * wish. Nothing is remembered between calls, so a survey holds only for the moment it was taken.
 */
#include "drive/autoplay/Survey.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerController.h"
#include "level/orders/Food.h"
#include "level/queues/SouvenirStall.h"
#include "level/queues/WelcomeGate.h"
#include "level/stations/InstantMachines.h"
#include "level/stations/RestRoom.h"
#include "level/stations/WaterMachine.h"

namespace lumen {
namespace {

/// What a check-in, or the sale that follows a refill, still takes once the errand is done.
constexpr float followUpSeconds = 2;
/// With less patience left than this, a guest gets any room rather than the one it asked for.
constexpr float lastCallSeconds = 3;

// The tap goes to the station's object, but the way is measured to its `target`, which may lie
// elsewhere.
Stop StopAt(const MachineBase& station, float workTime) {
    return {&station.Owner(), Vec2(station.target->WorldPosition()), workTime};
}

// With 10 green seconds, 25 in total and 4 gone, the guest is pleased for 6 more and patient for
// 21. Either may fall below zero, and the planner then charges for it whenever the errand is done.
Errand Timed(Errand errand, const WaitTimes& times, float elapsed) {
    errand.pleasedFor = times.green - elapsed;
    errand.patientFor = times.Total() - elapsed;
    return errand;
}

// The follow-up counts as time already gone, which moves both deadlines forward. A guest who is
// not waiting leaves the errand unhurried.
Errand For(const CustomerController& guest, Errand errand, float followUp = 0) {
    return guest.IsWaiting() ? Timed(errand, guest.waitTimes, guest.timeEslapse + followUp) : errand;
}

/// Only the head of the line shows which room it wants.
const RestRoom* AskedRoom() {
    // Null when the line is empty, when its head shows no wish yet, or when no room has the wished
    // id.
    const CustomerFactory& desk = CustomerFactory::Instance();
    if (desk.checkIn.waiting.empty() || !desk.checkIn.waiting.front()->activeProp) return nullptr;
    for (const Ref<RestRoom>& room : desk.restRooms) {
        if (room->id == desk.checkIn.waiting.front()->activeProp->FoodId()) return room.Get();
    }
    return nullptr;
}

// Only with this objective does it matter that a guest gets the very room it asked for.
bool AskedRoomsCount() {
    return Objective{GameController::Instance().currentLevel->objectiveId} == Objective::CheckIns;
}

void AddRoomErrands(std::vector<Errand>& errands) {
    const CustomerFactory& desk = CustomerFactory::Instance();
    const RestRoom* wanted = AskedRoomsCount() ? AskedRoom() : nullptr;
    // Each guest at the desk for whom no room is ready makes one cleaning urgent.
    auto roomless = static_cast<size_t>(std::ranges::count_if(
        desk.restRooms, [](const auto& room) { return room->state == RoomState::Idle; }));

    for (const Ref<RestRoom>& room : desk.restRooms) {
        if (room->state == RoomState::Dirt) {
            // The room that the head of the line asked for takes that guest's deadline and uses up
            // no place in the count.
            const size_t waiter = room.Get() == wanted ? 0 : roomless++;
            const Errand cleaning{StopAt(*room, room->workDuration), room->cleanItemId};
            const Customers& line = desk.checkIn.waiting;
            errands.push_back(waiter < line.size() ? For(*line[waiter], cleaning, followUpSeconds)
                                                   : cleaning);
        } else if (room->currentActiveOrder > 0 && room->timeEslapse < room->waitTimes.Total()) {
            // An order from inside a room is an errand only while its time lasts; after that it is
            // left out.
            errands.push_back(
                Timed({StopAt(*room, 0), room->currentActiveOrder}, room->waitTimes, room->timeEslapse));
        }
    }
}

void AddQueueErrands(const QueueMachine& station, std::vector<Errand>& errands) {
    const Errand service{StopAt(station, station.workDuration)};
    // A gate gives at most one errand, timed by its first guest, and none while it is open. It
    // must not reach the code for ordinary queues below.
    if (const auto* gate = dynamic_cast<const WelcomeGate*>(&station)) {
        if (!gate->IsOpen() && gate->HasWaitingCustomer())
            errands.push_back(For(*gate->waitingCustomers.front(), service, followUpSeconds));
        return;
    }

    // A copy, so that dropping the guests who are not waiting leaves the station's own queue
    // alone.
    Customers line = station.queueCustomers;
    std::erase_if(line, [](const auto& guest) { return !guest->IsWaiting(); });
    // An empty stall cannot sell, so its one errand is to bring the item. The tap goes to the
    // stall, while the assistant walks to the refiller.
    if (const auto* stall = dynamic_cast<const SouvenirStall*>(&station); stall && stall->ItemLeft() <= 0) {
        const Errand refill{{&stall->Owner(), StopAt(*stall->refiller, 0).position}, stall->itemId};
        // The guest still has to be served after the refill: with a work time of 1.5 seconds, the
        // deadlines come 3.5 seconds sooner.
        errands.push_back(line.empty() ? refill
                                       : For(*line.front(), refill, station.workDuration + followUpSeconds));
        return;
    }
    // One errand for each guest, so a station can appear several times.
    for (const Ref<CustomerController>& guest : line) errands.push_back(For(*guest, service));
}

}  // namespace

std::vector<Source> SurveySources() {
    std::vector<Source> sources;
    for (const MachineBase* station : FindAll<MachineBase>()) {
        if (!station->isMachineUnlocked) continue;
        if (const auto* timed = dynamic_cast<const TimedMachine*>(station)) {
            // One source per recipe, all with the same tap target. The planner relies on that to
            // see which other inputs the station would take from the hands.
            for (const TimedMachine::Recipe& recipe : timed->Recipes())
                sources.push_back(
                    {StopAt(*timed, timed->workDuration), recipe.output, recipe.input.value_or(0)});
        } else if (const auto* shelf = dynamic_cast<const WaterMachine*>(station)) {
            // Setting `stock`, even to 0, is what makes the planner treat this as a shelf that
            // runs out and refills.
            sources.push_back({.stop = StopAt(*shelf, 0),
                               .product = shelf->itemId,
                               .stock = static_cast<int>(shelf->activeFoods.size()),
                               .refillsIn = shelf->timeRemain,
                               .refillTime = shelf->workDuration});
        } else if (const auto* cupboard = dynamic_cast<const CleanRoom*>(station)) {
            // Without `stock` the planner takes it as never running out.
            sources.push_back({StopAt(*cupboard, 0), cupboard->itemId});
        }
    }
    return sources;
}

Workload SurveyWorkload() {
    const AssistantCharacter& assistant = *CustomerFactory::Instance().clerkCharacter;
    Workload workload{.position = Vec2(assistant.Position()), .speed = assistant.navAgent->speed};
    // The copy does not check for room, so the assistant must not have more hand slots than Hands
    // has places.
    std::ranges::transform(assistant.handItems, workload.hands.begin(),
                           [](const Ref<Food>& held) { return held ? held->FoodId() : 0; });
    workload.sources = SurveySources();
    AddRoomErrands(workload.errands);
    for (const QueueMachine* station : FindAll<QueueMachine>()) {
        if (station->isMachineUnlocked) AddQueueErrands(*station, workload.errands);
    }
    return workload;
}

const RestRoom* RoomForNextGuest() {
    const RestRoom* asked = AskedRoom();
    // Covers both simple cases: no wish, which gives null, and a wished room that is ready.
    if (!asked || asked->state == RoomState::Idle) return asked;

    const CustomerFactory& desk = CustomerFactory::Instance();
    // The line cannot be empty here, because AskedRoom found a wish at its head.
    const CustomerController& guest = *desk.checkIn.waiting.front();
    // When the wish counts, a guest with 5 seconds left is kept waiting for its room, and one with
    // 2 left gets any idle one. When it does not count, any idle room is given at once.
    if (AskedRoomsCount() && guest.waitTimes.Total() - guest.timeEslapse > lastCallSeconds) return nullptr;
    for (const Ref<RestRoom>& room : desk.restRooms) {
        if (room->state == RoomState::Idle) return room.Get();
    }
    return nullptr;
}

}  // namespace lumen
