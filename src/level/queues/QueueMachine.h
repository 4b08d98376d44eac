#pragma once

#include "level/guests/CustomerFactory.h"
#include "level/stations/MachineBase.h"

namespace lumen {

class RigAnimationController;

/// A station at which guests line up: it keeps the line, announces its head and times the assistant's work.
/// It takes every guest that it is given, even while it is locked.
class QueueMachine : public MachineBase, public IQueueMachine {
public:
    static void Describe(Description& d);

    void Work() override { StartRoutine(ProcessWork()); }
    void Handle(const Message& message) override;
    Customers& QueueCustomers() override { return queueCustomers; }
    bool HasWaitingCustomer() const { return !waitingCustomers.empty(); }
    int ItemId() const { return itemId; }

    /// What the head of the line asks for.
    int itemId = 0;
    /// Those who have reached the line, the head first.
    Customers queueCustomers;
    /// Those who have yet to be served, in line or on their way to it.
    Customers waitingCustomers;

protected:
    /// How near its place the head must be to be announced.
    static constexpr float headDistance = 0.2f;

    QueueMachine(int itemId, Vec3 offSet) : itemId(itemId), offSet(offSet) {}

    void OnEnable() override;

    /// Keeps the line, from the station's first frame to the level's end.
    virtual Routine UpdateQueue() = 0;
    virtual Vec3 PlaceInLine(int index) const = 0;
    /// Whether a visit would come to anything.
    virtual bool CanProcessWork() const { return HasWaitingCustomer(); }
    /// Lets a guest go, once it has been served or has given up.
    virtual void RemoveCustomerFromQueue(CustomerController& customer);

    /// The tap: sends the assistant, who stays where she is if the visit has become pointless.
    void SendAssistant();
    /// Ends the work that may be under way.
    void StopWork();

    /// Has a guest walk to `place`, join the line and wait there, facing `facing`.
    void Admit(CustomerController& customer, Vec3 place, Object& facing);
    void RemoveCustomerFromWaiting(CustomerController& customer);
    /// Moves everyone in the line towards their place.
    void SteerLine() const;
    bool IsHeadInPlace() const;
    /// The head is announced again whenever the line grows or shrinks.
    bool IsAnnouncementDue() const;
    Routine AnnounceHead();

    /// Hands the product to the head of the line, who pays for it and is released a moment later. Null when
    /// nobody stands there unserved.
    CustomerController* ServeHead();
    /// The value of `itemId` at the station's own level, which no boost changes.
    int FixedPrice() const;
    /// The `count` of the station's level.
    int Capacity() const;
    void PlayServiceClip() const;

    /// From one place in the line to the next.
    Vec3 offSet;
    bool hasLevelEnded = false;

private:
    void OnStart() override { StartRoutine(UpdateQueue()); }
    Routine ProcessWork();

    /// The desk, whose work time is the guests' patience here.
    int receiptTableId = 0;
    /// These two may be unset.
    Ref<RigAnimationController> animationController;
    Sound serviceClip;
    /// The line's length when its head was last announced; 0 once anyone has left.
    size_t totalCustomer = 0;
};

}  // namespace lumen
