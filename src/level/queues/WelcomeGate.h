#pragma once

#include "level/queues/QueueMachine.h"

namespace lumen {

/// Stops every arriving guest. Once worked it stays open for a while, and welcomes whoever heads its line.
class WelcomeGate : public QueueMachine, public IPreCheckInMachine {
public:
    WelcomeGate() : QueueMachine(0, {-0.5f, 0, 0.01f}) {}

    static void Describe(Description& d);

    void TakeCustomer(CustomerController& customer) override;
    /// The assistant goes whether or not anybody waits.
    void OnSelectPreMachine();
    /// Opens the gate for its full time.
    void CompleteWork() override;

    bool IsOpen() const { return timeLeft > 0; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    Routine UpdateQueue() override;
    Vec3 PlaceInLine(int index) const override;
    bool CanProcessWork() const override { return true; }
    Task<> CompleteTakingCustomer(Ref<CustomerController> customer);

    /// The head's place.
    Ref<Object> queueTarget;
    /// Shows how long it stays open.
    Ref<RoundClockController> clock;
    /// "Idle" is closed and "Work" open.
    Ref<RigAnimationController> gate;
    /// May be unset; `serviceClip` is heard as it opens.
    Sound closeClip;

    /// In seconds; a locked gate has none.
    float timeActiveMax = 0;
    float timeLeft = 0;
};

}  // namespace lumen
