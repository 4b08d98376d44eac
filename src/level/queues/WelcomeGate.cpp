/*
 * Holds arriving guests until the assistant has opened the gate. Her work fills `timeLeft`, which
 * OnUpdate runs down to the closing, and while it is above zero the loop in UpdateQueue welcomes
 * each head that reaches its place. A closed gate has the head announced instead. A welcomed guest
 * pays, shows its pleasure and goes on to the factory in the state `PreCheckIn`.
 */
#include "level/queues/WelcomeGate.h"

#include "engine/Engine.h"
#include "foundation/widgets/AnimationControllers.h"
#include "level/guests/CustomerController.h"
#include "level/stations/RoundClockController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

/// A welcomed guest leaves the gate's line just before it is handed to the desk's.
constexpr int welcomeMilliseconds = 1300;
// The two waits add up to 1.333 s, just over the 1.3 s of `welcomeMilliseconds`. Shortening either
// could hand the guest over while it still stands in this line.
constexpr double untilPleasedSeconds = 0.1;
constexpr double pleasedSeconds = 1.233;

}  // namespace

void WelcomeGate::Describe(Description& d) {
    QueueMachine::Describe(d);
    d.Field("queueTarget", &WelcomeGate::queueTarget);
    d.Field("clock", &WelcomeGate::clock);
    d.Field("gate", &WelcomeGate::gate);
    d.Optional("closeClip", &WelcomeGate::closeClip);
    d.Handler("OnSelectPreMachine", &WelcomeGate::OnSelectPreMachine);
}

void WelcomeGate::OnEnable() {
    QueueMachine::OnEnable();
    if (!isMachineUnlocked) return;
    timeLeft = 0;
    timeActiveMax = static_cast<float>(Capacity());
    gate->SetMachineSkin(std::to_string(Level()));
    gate->PlayAnimation("Idle");
}

void WelcomeGate::OnUpdate() {
    if (!IsOpen()) return;
    timeLeft -= DeltaTime();
    clock->SetFillAmount(Clamp01(timeLeft / timeActiveMax), true);
    // The closing below runs once, in the frame that takes `timeLeft` to zero or under; later
    // frames return at the first test.
    if (IsOpen()) return;
    clock->SetFillAmount(1, false);
    clock->HideClock();
    gate->PlayAnimation("Idle");
    if (closeClip) PlaySfx(closeClip);
}

void WelcomeGate::OnSelectPreMachine() {
    if (AcceptsTap()) QueueVisit();
}

void WelcomeGate::CompleteWork() {
    StopWork();
    // Working an open gate starts its time afresh and does not add to it. With a `timeActiveMax`
    // of 0, as at a locked gate, it stays closed.
    timeLeft = timeActiveMax;
    if (!IsOpen()) return;
    gate->PlayAnimation("Work");
    PlayServiceClip();
}

Vec3 WelcomeGate::PlaceInLine(int index) const {
    return queueTarget->WorldPosition() + offSet * static_cast<float>(index);
}

void WelcomeGate::TakeCustomer(CustomerController& customer) {
    if (Owner().IsActiveInHierarchy()) {
        Admit(customer, PlaceInLine(static_cast<int>(waitingCustomers.size())), *queueTarget);
        customer.QueueDeparture();
    } else {
        customer.state = CustomerState::PreCheckIn;
        CustomerFactory::Instance().TakeCustomer(customer);
    }
}

Routine WelcomeGate::UpdateQueue() {
    while (true) {
        SteerLine();
        // A welcomed guest heads the line until its release, and this count keeps it from being
        // welcomed and charged again on the next pass.
        if (IsHeadInPlace() && queueCustomers.front()->preCheckInCompleted == 0) {
            if (IsOpen()) {
                // Not awaited, so the loop goes on steering the line during the welcome.
                CompleteTakingCustomer(queueCustomers.front());
            } else if (IsAnnouncementDue()) {
                co_await AnnounceHead();
            }
        }
        co_await NextFrame();
    }
}

Task<> WelcomeGate::CompleteTakingCustomer(Ref<CustomerController> customer) {
    customer->StopWaiting(welcomeMilliseconds);
    // Must be raised before the first wait, since UpdateQueue looks at it again on its next pass.
    ++customer->preCheckInCompleted;
    RemoveCustomerFromWaiting(*customer);
    customer->Pay(FixedPrice());

    co_await RealSeconds(untilPleasedSeconds);
    // The guest or the level may have ended during the wait, so both are checked after each one.
    if (!customer || hasLevelEnded) co_return;
    customer->PlayAnimation("Like");
    customer->state = CustomerState::PreCheckIn;

    co_await RealSeconds(pleasedSeconds);
    if (customer && !hasLevelEnded) CustomerFactory::Instance().TakeCustomer(*customer);
}

}  // namespace lumen
