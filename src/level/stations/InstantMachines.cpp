/*
 * Runs the stations that need no countdown, from the tap through the queued visit to the work.
 * WorkCommand waits on isWorkDone, so each kind of work clears it first and sets it at the end;
 * left false, it would hold up the assistant's whole ring.
 */
#include "level/stations/InstantMachines.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"

namespace lumen {

using enum KyxMessageType;

void InstantMachine::OnEnable() {
    Subscribe(this, OnGameStart, OnGameEnd);
    isWorkDone = true;
}

void InstantMachine::Handle(const Message& message) {
    // Only two messages are subscribed to, so whatever is not the start is the end.
    isPlaying = message.type == OnGameStart;
    if (isPlaying) PlayUnlockEffectIfDue();
}

void CleanRoom::Describe(Description& d) {
    InstantMachine::Describe(d);
    d.Field("itemId", &CleanRoom::itemId);
    d.Handler("OnSelectRoom", &CleanRoom::OnSelectRoom);
}

void CleanRoom::OnEnable() {
    InstantMachine::OnEnable();
    InitMachine();
}

void CleanRoom::OnSelectRoom() {
    if (AcceptsTap()) QueueVisit([this](int) { return character->CanHoldItem(); });
}

Routine CleanRoom::ProcessWork() {
    isWorkDone = false;
    // Asked again although the walk had the same precheck, because the work command runs even when
    // the walk was skipped.
    if (character->CanHoldItem()) {
        HandOver(itemId);
    } else {
        co_await Refuse(BubbleType::FULLHAND);
    }
    timeRemain = 0;
    isWorkDone = true;
}

void VirtualMachine::Describe(Description& d) {
    InstantMachine::Describe(d);
    d.Field("workEvent", &VirtualMachine::workEvent);
    d.Handler("OnSelect", &VirtualMachine::OnSelect);
}

void VirtualMachine::OnSelect() {
    constexpr float withinReach = 0.2f;
    // She is already there, so the event fires at once and no visit is queued.
    if (isPlaying && Distance(character->Position(), target->WorldPosition()) < withinReach) {
        workEvent();
    } else if (AcceptsTap()) {
        QueueVisit();
    }
}

void VirtualMachine::Work() {
    isWorkDone = false;
    workEvent();
    isWorkDone = true;
}

}  // namespace lumen
