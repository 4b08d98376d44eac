/*
 * Carries out the steps that characters queue, from walking and working to waiting and leaving.
 * Execute starts a step, and IsCompleted then reads the state of the actor or station, so a step
 * without a check of its own is done when first asked. Steps for guests cast the actor to
 * CustomerController and may only be queued on one.
 */
#include "level/staff/Commands.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "level/guests/CustomerController.h"
#include "level/guests/CustomerFactory.h"
#include "level/stations/RestRoom.h"

namespace lumen {

namespace {

constexpr float arrivalDistance = 0.2f;
constexpr float placeInLineDistance = 0.1f;

CustomerController& AsGuest(CharacterBase& actor) {
    // A cast to a reference throws std::bad_cast when the actor is no guest.
    return dynamic_cast<CustomerController&>(actor);
}

const CustomerController& AsGuest(const CharacterBase& actor) {
    return dynamic_cast<const CustomerController&>(actor);
}

}  // namespace

void MoveCommand::Execute(CharacterBase& actor) {
    if (onStartMoving) onStartMoving(actor);
    actor.PlayAnimation("Run");
    actor.HeadFor(target);
}

bool MoveCommand::IsCompleted(const CharacterBase& actor) const {
    return actor.HasArrived(arrivalDistance);
}

void ConditionMoveCommand::Execute(CharacterBase& actor) {
    // Asked when the walk's turn comes, not when it was queued, and an empty delegate counts as a
    // no.
    canProcess = precheckDelegate && precheckDelegate(payLoad);
    if (canProcess) MoveCommand::Execute(actor);
}

bool ConditionMoveCommand::IsCompleted(const CharacterBase& actor) const {
    // A refused walk has set no destination, so it must count as done without asking for an
    // arrival.
    return !canProcess || MoveCommand::IsCompleted(actor);
}

void WorkCommand::Execute(CharacterBase&) {
    machine->Work();
}

bool WorkCommand::IsCompleted(const CharacterBase&) const {
    return machine->isWorkDone;
}

void MoveToQueueCommand::Execute(CharacterBase& actor) {
    // Goes to `target` as given, without HeadFor's search for the nearest floor. It comes before
    // joining the line, or it would overwrite a destination that the line sets.
    actor.navAgent->SetDestination(target);
    actor.PlayAnimation("Run");
    CustomerFactory::Instance().AddCustomerToQueue(AsGuest(actor));
}

bool MoveToQueueCommand::IsCompleted(const CharacterBase& actor) const {
    return actor.HasArrived(placeInLineDistance);
}

void WaitCommand::Execute(CharacterBase& actor) {
    CustomerController& guest = AsGuest(actor);
    guest.target = target;
    guest.DoWait(waitTimes);
    guest.PlayAnimation("Idle");
}

bool WaitCommand::IsCompleted(const CharacterBase& actor) const {
    return AsGuest(actor).IsWaitDone();
}

bool WaitTaxiCommand::IsCompleted(const CharacterBase& actor) const {
    return AsGuest(actor).reachTaxi;
}

void AddToQueueCommand::Execute(CharacterBase& actor) {
    // Throws std::bad_cast when the station keeps no line.
    dynamic_cast<IQueueMachine&>(*queueMachine).QueueCustomers().emplace_back(AsGuest(actor));
}

void OrderCommand::Execute(CharacterBase& actor) {
    restRoom->currentCustomer = AsGuest(actor);
    restRoom->DoOrders();
}

void AnimateCommand::Execute(CharacterBase& actor) {
    actor.PlayAnimation(anim, isFlip);
}

void DisposeCommand::Execute(CharacterBase& actor) {
    actor.Owner().Destroy();
}

}  // namespace lumen
