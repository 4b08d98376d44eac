/*
 * Runs a station with a line of guests. Two lists carry the state: a guest enters
 * `waitingCustomers` when it is admitted and `queueCustomers` through a queued command after its
 * walk, and it may leave the first before the second. A subclass's UpdateQueue steers the line and
 * announces its head, while a tap sends the assistant, whose visit runs ProcessWork and ends in
 * the subclass's CompleteWork. Changes to the line must go through RemoveCustomerFromQueue, which
 * also makes a new announcement due.
 */
#include "level/queues/QueueMachine.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "foundation/widgets/AnimationControllers.h"
#include "level/guests/CustomerController.h"
#include "level/orders/FoodFactory.h"
#include "level/stations/RoundClockController.h"
#include "services/audio/AudioController.h"

namespace lumen {

using enum KyxMessageType;

namespace {

constexpr float orderAnnouncementDelay = 0.5f;
/// The large clock has popped in by then.
constexpr float productDelay = 0.15f;
constexpr int releaseMilliseconds = 100;

}  // namespace

void QueueMachine::Describe(Description& d) {
    MachineBase::Describe(d);
    d.Field("itemId", &QueueMachine::itemId);
    d.Field("offSet", &QueueMachine::offSet);
    d.Field("receiptTableId", &QueueMachine::receiptTableId);
    d.Optional("animationController", &QueueMachine::animationController);
    d.Optional("serviceClip", &QueueMachine::serviceClip);
}

void QueueMachine::OnEnable() {
    Subscribe(this, OnGamePlay, OnGamePause, OnGameEnd);
    InitMachine();
    if (isMachineUnlocked && animationController)
        animationController->SetMachineSkin(std::to_string(Level()));
}

void QueueMachine::Handle(const Message& message) {
    // Any message but OnGamePlay clears the flag. A pause does no more than that here, while the
    // level's end also stops the routines, the loop that keeps the line among them.
    isPlaying = message.type == OnGamePlay;
    if (isPlaying) {
        UpdateWorkDuration();
        ChangeClock();
        PlayUnlockEffectIfDue();
    } else if (message.type == OnGameEnd) {
        hasLevelEnded = true;
        StopAllRoutines();
        if (workClock) workClock->HideClock();
    }
}

// The assistant's work

void QueueMachine::SendAssistant() {
    if (AcceptsTap()) QueueVisit([this](int) { return CanProcessWork(); });
}

Routine QueueMachine::ProcessWork() {
    isWorkDone = false;
    // Asked again on arrival, because the guest may have given up after the visit was queued. With
    // nothing to do, the work counts as done at once.
    if (CanProcessWork()) {
        AnimateAssistant("Work");
        if (animationController) animationController->PlayAnimation("Work");
        co_await CountDown(RoundClockController::yellowFace);
        if (animationController) animationController->PlayAnimation("Completed");
        CompleteWork();
    }
    isWorkDone = true;
}

void QueueMachine::StopWork() {
    // CompleteWork runs before ProcessWork sets `isWorkDone`, so a call from there still finds it
    // false and returns the assistant to "Idle". With no work under way her animation is left
    // alone.
    if (!isWorkDone) character->PlayAnimation("Idle");
    timeRemain = 0;
}

CustomerController* QueueMachine::ServeHead() {
    if (queueCustomers.empty()) return nullptr;
    // A served guest heads the line a moment longer, and must not pay twice; a new one has yet to start
    // waiting.
    const Ref<CustomerController> guest = queueCustomers.front();
    if (!Contains(waitingCustomers, guest) || guest->IsWaitDone()) return nullptr;

    // Leaving `waitingCustomers` at once is what marks the guest as served: until its release it
    // still heads `queueCustomers`, and a second call stops at the test above.
    RemoveCustomerFromWaiting(*guest);
    guest->StopWaiting(releaseMilliseconds);
    StopWork();
    guest->Pay(ProductFactory::Instance().GetFoodReward(itemId));
    PlayServiceClip();
    return guest.Get();
}

int QueueMachine::FixedPrice() const {
    const IngredientData* row = HotelDataController::Instance().GetIngredientById(itemId);
    if (!row) throw std::runtime_error(fmt::format("no hotel's table has the ingredient {}", itemId));
    return AtLevel(row->golds, Level());
}

int QueueMachine::Capacity() const {
    return AtLevel(RowOf(id).count, Level());
}

void QueueMachine::PlayServiceClip() const {
    if (serviceClip) PlaySfx(serviceClip);
}

// The line

void QueueMachine::Admit(CustomerController& customer, Vec3 place, Object& facing) {
    // The guest counts from now on, before it has walked anywhere, so the next one admitted is
    // given the place behind it. The commands run in the order in which they are queued: walk,
    // join, wait.
    waitingCustomers.emplace_back(customer);
    customer.Queue<MoveCommand>(place);
    customer.Queue<AddToQueueCommand>(*this);
    customer.Queue<WaitCommand>(facing, CustomerFactory::PatienceOf(receiptTableId));
    customer.onCompletedAnimTimeOut.Add(
        *this, [this](CustomerController& guest) { RemoveCustomerFromQueue(guest); });
}

void QueueMachine::RemoveCustomerFromQueue(CustomerController& customer) {
    std::erase(queueCustomers, Ref<CustomerController>(customer));
    RemoveCustomerFromWaiting(customer);
    // Zero differs from the length of any line that still has guests. If one of three leaves and
    // another joins before the next check, the length is 3 again, and only this reset shows that
    // the line has changed.
    totalCustomer = 0;
}

void QueueMachine::RemoveCustomerFromWaiting(CustomerController& customer) {
    std::erase(waitingCustomers, Ref<CustomerController>(customer));
}

void QueueMachine::SteerLine() const {
    for (int index = 0; index < std::ssize(queueCustomers); ++index)
        queueCustomers[index]->HeadFor(PlaceInLine(index));
}

bool QueueMachine::IsHeadInPlace() const {
    return !queueCustomers.empty() &&
           Distance(queueCustomers.front()->Position(), PlaceInLine(0)) <= headDistance;
}

bool QueueMachine::IsAnnouncementDue() const {
    return !queueCustomers.empty() && totalCustomer != queueCustomers.size();
}

Routine QueueMachine::AnnounceHead() {
    // Noted before the wait below, so that a guest who joins during it makes another announcement
    // due.
    totalCustomer = queueCustomers.size();
    const Ref<CustomerController> head = queueCustomers.front();
    head->ChangeClockType(true);
    // The message is only scheduled here. The routine goes on, and the product appears after 0.15
    // s, ahead of the message at 0.5 s.
    MessageManager::Instance().SendMessageWithDelay({OnCustomerOrder, {std::vector{itemId}}},
                                                    orderAnnouncementDelay);
    co_await Seconds(productDelay);
    // The guest may have gone or stopped waiting during the delay, so both are checked before it
    // is used.
    if (head && head->IsWaiting()) head->SpawnProductById(itemId);
}

}  // namespace lumen
