/*
 * Takes a guest room from idle through occupied to dirty and back to idle. A tap on an idle room
 * checks the waiting guest in; `DoOrders` later runs the orders one by one, and `Vacate` sends the
 * guest on and leaves the room dirty. `currentCustomer` has to be set before `DoOrders`. The order
 * routine and the assistant's work run side by side and meet in `isOrderServed`, `timeEslapse` and
 * `currentActiveOrder`. Cleaning and `CompleteWork` share `workTimeEslapse` in the same way.
 */
#include "level/stations/RestRoom.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerController.h"
#include "level/guests/CustomerFactory.h"
#include "level/loop/Effects.h"
#include "level/orders/FoodFactory.h"
#include "level/orders/OrderFactory.h"
#include "level/queues/PreMachines.h"
#include "level/stations/RoundClockController.h"
#include "services/audio/AudioController.h"

namespace lumen {

using enum KyxMessageType;

namespace {

constexpr Vec3 effectOffset{0, 0.75f, 0};
/// How far from the guest the assistant stands to serve.
constexpr float servingDistance = 0.9f;

constexpr float takeKeySeconds = 0.15f;
constexpr float settleInSeconds = 1;
constexpr float beforeOrderSeconds = 1;
// Used in place of the pause above while `timeManipulated` is set.
constexpr float beforeStagedOrderSeconds = 0.05f;
constexpr float orderAnnouncementDelay = 0.5f;
// Comes on top of `afterOrderSeconds`: a missed order closes after 0.66 + 1 = 1.66 seconds, a
// served one after 1.
constexpr float sulkSeconds = 0.66f;
constexpr float afterOrderSeconds = 1;
constexpr float sleepSeconds = 3;
constexpr float refusalSeconds = 0.5f;
constexpr float tidyEffectSeconds = 2;

}  // namespace

void RestRoom::Describe(Description& d) {
    MachineBase::Describe(d);
    d.Field("cleanRoomId", &RestRoom::cleanRoomId);
    d.Field("cleanItemId", &RestRoom::cleanItemId);
    d.Field("timeManipulated", &RestRoom::timeManipulated);
    d.Field("clock", &RestRoom::clock);
    d.Field("arrowEffect", &RestRoom::arrowEffect);
    d.Field("trash", &RestRoom::trash);
    d.Field("doorKnob", &RestRoom::doorKnob);
    d.Field("door", &RestRoom::door);
    d.Field("cleanEffectTemplate", &RestRoom::cleanEffectTemplate);
    d.Field("sleepEffectTemplate", &RestRoom::sleepEffectTemplate);
    d.Field("tidyEffectTemplate", &RestRoom::tidyEffectTemplate);
    d.Field("fxRoom", &RestRoom::fxRoom);
    d.Field("fxRoomColors", &RestRoom::fxRoomColors);
    d.Field("takeRoomClip", &RestRoom::takeRoomClip);
    d.Field("hasRestAnim", &RestRoom::hasRestAnim);
    d.Handler("OnSelectRoom", &RestRoom::OnSelectRoom);
}

void RestRoom::OnEnable() {
    Subscribe(this, OnGameStart, OnGamePlay, OnGamePause, OnGameEnd);
    state = RoomState::Idle;
    ShowFocusEffect(false);
    CloseDoor(false);
    trash->SetActive(false);
}

// Throws instead of returning null, so callers use the row unchecked.
const RoomData& RestRoom::Row() const {
    const RoomData* row = HotelDataController::Instance().GetRoomDataById(id);
    if (!row) throw std::runtime_error(fmt::format("no hotel's table has the room {}", id));
    return *row;
}

void RestRoom::Handle(const Message& message) {
    switch (message.type) {
        case OnGameStart:
            // The work done in a room is cleaning, so the time comes from the cleaning station's
            // row and not from that of `id`.
            workDurationBase = WorkTimeOf(cleanRoomId);
            PlayUnlockEffectIfDue();
            break;
        case OnGamePlay:
            isPlaying = true;
            UpdateWorkDuration();
            ChangeClock();
            break;
        case OnGamePause: isPlaying = false; break;
        case OnGameEnd:
            // The stopped routines do not reach their own tidying up, so the clocks, the product,
            // the effect and the door are put right here.
            StopAllRoutines();
            clock->HideClock();
            // There is no work clock until play has started once.
            if (workClock) workClock->HideClock();
            HotelProduct::Dismiss(activeProp);
            if (activeEffect) activeEffect->Destroy();
            CloseDoor(false);
            break;
        default: break;
    }
}

void RestRoom::OnSelectRoom() {
    if (!isPlaying) return;
    // Check-in does not involve the assistant, so it comes before the test of whether she can take
    // another command.
    if (state == RoomState::Idle) {
        if (CustomerController* guest = CustomerFactory::Instance().ActiveCustomer())
            StartRoutine(CustomerTakeRoom(guest));
        return;
    }
    if (!character->CanAddCommand()) return;

    const auto assistantHaveItem = [this](int itemId) { return character->HaveItem(itemId); };
    if (state == RoomState::Dirt) {
        // The item is checked when her turn comes, so she may still fetch it on an earlier stop.
        QueueVisit(assistantHaveItem, cleanItemId);
    } else if (currentActiveOrder > 0) {
        constexpr float middle = 0.00001f;
        const float x = Owner().WorldPosition().x;
        // Shifts her from the target towards x = 0: a room at x = 2 gives -0.9, one at x = -2
        // gives 0.9. A room in the middle gets no shift, because `copysign` would pick a side even
        // for zero.
        const float inwards = std::abs(x) <= middle ? 0 : std::copysign(servingDistance, -x);
        QueueVisit(assistantHaveItem, currentActiveOrder, target->WorldPosition() + Vec3(inwards, 0, 0));
    }
}

// Goes by the state on arrival, not at the tap. If the room has become idle in the meantime, she
// is let go at once.
void RestRoom::Work() {
    switch (state) {
        case RoomState::Idle: isWorkDone = true; break;
        case RoomState::Occupied: StartRoutine(ProcessOrderWork()); break;
        case RoomState::Dirt: StartRoutine(ProcessCleanUpWork()); break;
    }
}

void RestRoom::ShowFocusEffect(bool visibility) const {
    const bool isIdle = state == RoomState::Idle;
    // `fxRoomColors` needs two entries, idle first; `at` throws if one is missing.
    if (visibility) fxRoom->color = fxRoomColors.at(isIdle ? 0 : 1);
    fxRoom->Owner().SetActive(visibility);
    arrowEffect->SetActive(visibility && isIdle);
}

void RestRoom::CloseDoor(bool isClosing) const {
    doorKnob->SetActive(isClosing);
    if (isClosing) doorKnob->Get<Animator>().Play("On");
    door->SetActive(isClosing);
}

// The stay

Routine RestRoom::CustomerTakeRoom(Ref<CustomerController> customer) {
    PlaySfx(takeRoomClip);
    CustomerFactory::Instance().SetRoomFocusEffect(false);
    // Set before the first wait, so that another tap cannot check a second guest into the room.
    state = RoomState::Occupied;
    CloseDoor(true);

    // The guest counts towards `servedGain` only if this is the room named in its data.
    if (id == customer->customerData.roomId) {
        ++GameController::Instance().servedGain;
        customer->SpawnTargetProp(Objective::CheckIns);
    }
    customer->Pay(AtLevel(Row().checkInRewards, Level()) * CoinMultiplier());
    customer->StopWaiting(0);
    Send(OnCustomerCheckin, customer->Position());
    co_await RealSeconds(takeKeySeconds);

    if (customer->customerData.preOrder > 0) co_await VisitPreMachines(customer);
    customer->state = CustomerState::Ordering;
    // The walk is queued ahead of the order, so the guest heads for the target first.
    customer->Queue<MoveCommand>(target->WorldPosition());
    customer->Queue<OrderCommand>(*this);
}

// Sends the guest to the stations in list order. After each one it waits frame by frame until the
// guest's state is `Ordering`, which has to be set outside this routine; until then the check-in
// goes no further.
Routine RestRoom::VisitPreMachines(Ref<CustomerController> customer) {
    constexpr float handOverSeconds = 0.1f;
    for (const Ref<PreMachine>& station : CustomerFactory::Instance().preMachines) {
        // Set for each station, since that is how the next one's release is told from the last one's.
        customer->state = CustomerState::PreOrder;
        co_await station->TakeCustomer(customer);
        co_await Seconds(handOverSeconds);
        while (customer->state != CustomerState::Ordering) co_await NextFrame();
    }
}

void RestRoom::DoOrders() {
    currentCustomer->SetCustomerActive(false);
    currentCustomer->FigureTransform().flipped = Owner().WorldPosition().x < 0 && !hasRestAnim;
    StartRoutine(IterateOrders());
}

Routine RestRoom::IterateOrders() {
    // A staged start skips settling in. The first order clears the flag, so the sleep below still
    // takes its full time unless the guest had no orders.
    if (!timeManipulated) {
        currentCustomer->GoInside(true, hasRestAnim);
        CloseDoor(true);
        co_await Seconds(settleInSeconds);
    }
    for (int order = 0; order < currentCustomer->customerData.totalOrder; ++order) co_await Order();

    SpawnEffect(sleepEffectTemplate, Owner().WorldPosition() + effectOffset, sleepSeconds);
    if (!timeManipulated) co_await Seconds(sleepSeconds);
    Vacate();
}

Routine RestRoom::Order() {
    const int greenSeconds =
        AtLevel(Row().ordersWaitTime, Level()) + PassHelperController::Instance().CurrentHelp().greenTimePlus;
    waitTimes = WaitTimes::WithGreen(static_cast<float>(greenSeconds));
    timeEslapse = 0;
    isOrderServed = false;
    co_await Seconds(timeManipulated ? beforeStagedOrderSeconds : beforeOrderSeconds);
    // Has to follow the setting of `waitTimes` and the reset of `timeEslapse`, as it works out the
    // new time from the one and writes it to the other.
    if (timeManipulated) SetWaitingRed();
    while (!OrderFactory::Instance().CanGetOrder()) co_await NextFrame();

    // What the hotel does not have cannot be asked for, and nobody is blamed for it.
    const int productId = OrderFactory::Instance().GetOrderData();
    activeProp = HotelProduct::ShowIn(clock->Owner(), productId, Owner());
    if (!activeProp) co_return;

    const Ref<CustomerController> guest = currentCustomer;
    // From here on a tap can send the assistant to serve, as `OnSelectRoom` looks for an order
    // above zero.
    currentActiveOrder = productId;
    guest->GoInside(false, hasRestAnim);
    guest->PlayAnimation("Call");
    CloseDoor(false);
    guest->BeginPatience();
    MessageManager::Instance().SendMessageWithDelay({OnCustomerOrder, {std::vector{productId}}},
                                                    orderAnnouncementDelay);
    // Serving sets `timeEslapse` to exactly the total, which this test still lets through. The
    // flag ends the loop instead, before the clock is drawn again.
    while (timeEslapse <= waitTimes.Total()) {
        co_await NextFrame();
        if (isOrderServed) break;
        timeEslapse += DeltaTime();
        guest->ShowPatience(*clock, waitTimes, timeEslapse);
    }

    guest->SettleMood();
    guest->isLike = true;
    PlaySfx(guest->bubbleDownClip);
    HotelProduct::Dismiss(activeProp);
    clock->HideClock();
    // Closes the order to taps during the pauses that follow.
    currentActiveOrder = OrderFactory::noOrder;
    if (!isOrderServed) {
        ++GameController::Instance().noServeCount;
        guest->PlayAnimation("Mad");
        co_await Seconds(sulkSeconds);
    }
    co_await Seconds(afterOrderSeconds);
    guest->GoInside(true, hasRestAnim);
    CloseDoor(true);
}

void RestRoom::SetWaitingRed() {
    // Cleared here so that only one order is staged. With 10 seconds of green and 5 of yellow, the
    // time starts at 15.
    timeManipulated = false;
    timeEslapse = waitTimes.green + waitTimes.yellow;
}

void RestRoom::Vacate() {
    // Empties the room's reference first and goes on with the guest itself, so a guest must be
    // present.
    CustomerController& guest = *std::exchange(currentCustomer, nullptr);
    guest.GoInside(false, hasRestAnim);
    guest.SetCustomerActive(true);
    guest.roomCheckoutReward = AtLevel(Row().checkoutReward, Level()) * CoinMultiplier();
    CloseDoor(false);
    MakeRoomDirty();

    CustomerFactory& factory = CustomerFactory::Instance();
    // Guests who want the extra stop make it only if the level has such a station; the others go
    // straight on to check-out. The state is set before the guest is handed over.
    if (guest.customerData.preCheckOut > 0 && factory.afterOrderMachine) {
        guest.state = CustomerState::AfterOrder;
        factory.afterOrderMachine->Get<IAfterOrderMachine>().TakeCustomer(guest);
    } else {
        guest.state = CustomerState::PreCheckOut;
        factory.TakeCustomer(guest);
    }
}

// The assistant's work

Routine RestRoom::ProcessOrderWork() {
    isWorkDone = false;
    // Tests the order open now, which may differ from the one she was sent for: tapped for 5 while
    // the room now wants 7, she needs 7. Serving has no waits, so the order routine sees all of it
    // together.
    if (character->HaveItem(currentActiveOrder)) {
        CustomerController& guest = *currentCustomer;
        PlaySfx(character->workClip);
        guest.Pay(ProductFactory::Instance().GetFoodReward(currentActiveOrder));
        PlaySfx(guest.customerHappy);
        character->RemoveItem(currentActiveOrder);
        isOrderServed = true;
        // Read before the time is overwritten below. With 10 seconds of green, serving at 9.5
        // earns a like and at 10.2 does not.
        if (timeEslapse <= waitTimes.green) {
            ++GameController::Instance().likeGain;
            guest.SpawnLikeEffect();
            guest.PlayAnimation("Like");
        }
        guest.SettleMood();
        guest.isLike = true;
        timeEslapse = waitTimes.Total();
    } else {
        co_await Refuse(BubbleType::MISSING, currentActiveOrder, refusalSeconds);
    }
    isWorkDone = true;
}

Routine RestRoom::ProcessCleanUpWork() {
    isWorkDone = false;
    if (character->HaveItem(cleanItemId)) {
        const Vec3 effectPosition = Owner().WorldPosition() + effectOffset;
        AudioController::Instance().PlaySfx(character->cleanClip, true, workDuration);
        // The tool is used up at the start, not when the room is done.
        character->RemoveItem(cleanItemId);
        character->HideItems();
        AnimateAssistant("Work");
        activeEffect = cleanEffectTemplate.InstantiateAt(effectPosition);
        // The progress is a member so that `CompleteWork` can push it to the end: at 0.5 of 2
        // seconds it becomes 2, and the loop stops after the next frame.
        for (workTimeEslapse = 0; workTimeEslapse < workDuration;) {
            co_await NextFrame();
            workTimeEslapse += DeltaTime();
            workClock->SetFillAmount(workTimeEslapse / workDuration, RoundClockController::yellowFace);
        }
        workClock->HideClock();
        activeEffect->Destroy();
        character->ShowItems();
        // Magic may have been quicker, and the room may even be let again.
        if (state == RoomState::Dirt) MakeRoomClean(effectPosition);
    } else {
        co_await Refuse(BubbleType::MISSING, cleanItemId, refusalSeconds);
    }
    isWorkDone = true;
}

void RestRoom::CompleteWork() {
    // Magic reaches rooms in every state; an idle or occupied one must stay as it is.
    if (state != RoomState::Dirt) return;
    workTimeEslapse = workDuration;
    // Makes the room idle at once, so a cleaning routine still running finds it no longer dirty
    // and skips its own tidying.
    MakeRoomClean(target->WorldPosition() + effectOffset + Vec3(0, 0, 0.1f));
}

void RestRoom::MakeRoomDirty() {
    state = RoomState::Dirt;
    trash->SetActive(true);
}

void RestRoom::MakeRoomClean(Vec3 effectPosition) {
    state = RoomState::Idle;
    trash->SetActive(false);
    SpawnEffect(tidyEffectTemplate, effectPosition, tidyEffectSeconds);
}

}  // namespace lumen
