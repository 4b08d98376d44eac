/*
 * Brings guests into the hotel and runs the check-in and check-out lines. SpawnLoop paces the
 * arrivals against a cap on unchecked guests, and SpawnCustomer hands each one to the pre-check-in
 * machine or to TakeCustomer. A guest's state decides which line it joins. Each line keeps a queue
 * of places and a separate list of those whose patience clock runs, and UpdateQueue steers the
 * queue every frame and announces its head. Taps on a line act on the first waiting guest, and the
 * level's end empties the lines and stops the routines.
 */
#include "level/guests/CustomerFactory.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerController.h"
#include "level/queues/PostMachines.h"
#include "level/queues/PreMachines.h"
#include "level/staff/AssistantCharacter.h"
#include "level/staff/Commands.h"
#include "level/stations/RestRoom.h"
#include "services/audio/AudioController.h"

namespace lumen {

using enum KyxMessageType;

namespace {

constexpr float lineSpacing = 0.75f;
constexpr float headDistance = 0.1f;
constexpr float atDeskDistance = 0.2f;
constexpr float highlightSeconds = 2;
constexpr int goodbyeMilliseconds = 1300;

bool Remove(Customers& list, CustomerController& customer) {
    return std::erase(list, Ref<CustomerController>(customer)) > 0;
}

// The list must not be empty, which OnLoad ensures by failing on an empty guestLooks.
int Draw(const std::vector<int>& values) {
    return values.at(Rng().Range(0, static_cast<int>(values.size())));
}

}  // namespace

void CustomerFactory::Describe(Description& d) {
    Manager::Describe(d);
    d.Field("preMachines", &CustomerFactory::preMachines);
    d.Optional("postMachine", &CustomerFactory::postMachine);
    d.Optional("afterOrderMachine", &CustomerFactory::afterOrderMachine);
    d.Optional("preCheckInMachines", &CustomerFactory::preCheckInMachines);
    d.Field("receiptTableId", &CustomerFactory::receiptTableId);
    d.Field("spawnPos", &CustomerFactory::spawnPos);
    d.Field("disposePos", &CustomerFactory::disposePos);
    d.Field("targetPos", &CustomerFactory::targetPos);
    d.Field("targetOutPos", &CustomerFactory::targetOutPos);
    d.Field("clerkPos", &CustomerFactory::clerkPos);
    d.Field("guestTemplate", &CustomerFactory::guestTemplate);
    d.Field("guestLooks", &CustomerFactory::guestLooks);
    d.Field("guestCheckInClip", &CustomerFactory::guestCheckInClip);
    d.Field("guestCheckOutClip", &CustomerFactory::guestCheckOutClip);
    d.Field("clerkCharacter", &CustomerFactory::clerkCharacter);
    d.Handler("OnSelectCheckInLine", &CustomerFactory::OnSelectCheckInLine);
    d.Handler("OnSelectCheckOutLine", &CustomerFactory::OnSelectCheckOutLine);
}

void CustomerFactory::OnLoad(Loading& loading) {
    if (guestLooks.empty()) loading.Fail("a hotel needs at least one of guestLooks");
    for (const std::string& look : guestLooks) {
        if (!Sprite::Find(look + "body")) loading.Fail(fmt::format("there is no guest \"{}\"", look));
        // The id is the index of the first equal look, so a look listed twice becomes one kind
        // with twice the chance. Looks a, b, a give the ids 0, 1, 0.
        customerIds.push_back(static_cast<int>(std::ranges::find(guestLooks, look) - guestLooks.begin()));
    }
}

void CustomerFactory::OnEnable() {
    Subscribe(this, OnCustomerBecameFirst, OnCustomerCheckin, OnCustomerCheckout, OnGameStart, OnGameEnd);
}

void CustomerFactory::OnDisable() {
    Unsubscribe(this);
}

void CustomerFactory::OnStart() {
    for (RestRoom* room : FindAll<RestRoom>()) restRooms.emplace_back(room);
}

void CustomerFactory::OnUpdate() {
    // ActiveCustomer depends on this flag too, so the choice of a guest lapses together with the
    // highlight.
    if (isRoomEffectActive && GameTime() - timeStamp > highlightSeconds) SetRoomFocusEffect(false);
}

void CustomerFactory::Handle(const Message& message) {
    if (message.type == OnGameStart) {
        totalCompletedCustomer = totalSpawnedCustomer = 0;
        StartRoutine(UpdateQueue());
    } else if (message.type == OnGameEnd) {
        checkIn = checkOut = {};
        activeCustomers.clear();
        // Ends the spawning and the endless UpdateQueue, which OnGameStart starts afresh.
        StopAllRoutines();
    } else {
        // All other messages subscribed to are taken to carry the guest's position.
        Greet(message.Get<Vec3>());
    }
}

void CustomerFactory::Greet(Vec3 guestPosition) const {
    AssistantCharacter& clerk = *clerkCharacter;
    // The clerk greets only when at the desk and able to take a command; otherwise the greeting is
    // dropped, not saved for later.
    if (!clerk.CanAddCommand() || Distance(clerk.Position(), clerkPos->WorldPosition()) > atDeskDistance)
        return;
    clerk.Queue<NullCommand>();
    clerk.Queue<AnimateCommand>("Greet", clerk.Position().x < guestPosition.x);
}

// Spawning

void CustomerFactory::SpawnCustomers(int total) {
    spawnLoop = StartRoutine(SpawnLoop(total));
}

Routine CustomerFactory::SpawnLoop(int total) {
    const LevelData& level = LevelDataController::Instance().CurrentLevel();
    const int listed = static_cast<int>(level.customers.size());
    // A total of 0 or less means one pass over the level's list. An empty list gives 0 rounds
    // whatever was asked, which also keeps the modulo below from dividing by zero.
    if (total <= 0 || listed == 0) total = listed;
    for (int spawned = 0; spawned < total; ++spawned) {
        // A larger total starts the list again: 7 guests from a list of 5 use the entries 0 to 4,
        // then 0 and 1.
        const int index = spawned % listed;
        co_await Seconds(level.customers[index].appearDelay);
        const int helpedCap = PassHelperController::Instance().CurrentHelp().maxQueue;
        // A help value of 0 means no help, and the level's own limit applies. The cap is fixed
        // before the wait for a free place, so help that changes meanwhile counts from the next
        // guest on.
        const int cap = helpedCap != 0 ? helpedCap : level.maxQueueCount;
        while (std::ssize(uncheckedCustomer) >= cap) co_await NextFrame();
        StartRoutine(SpawnCustomer(index));
    }
}

// Kinds that are not in the hotel come first.
int CustomerFactory::ChooseKind() const {
    std::vector<int> absent = customerIds;
    for (const Ref<CustomerController>& guest : activeCustomers) {
        // A second guest of the same kind finds nothing left to erase, and erasing at end() would
        // be undefined.
        if (const auto found = std::ranges::find(absent, guest->id); found != absent.end())
            absent.erase(found);
    }
    return Draw(absent.empty() ? customerIds : absent);
}

Routine CustomerFactory::SpawnCustomer(int index) {
    ++totalSpawnedCustomer;
    // Chosen before the new guest joins activeCustomers, so that it does not rule out its own
    // kind.
    const int kind = ChooseKind();
    const Ref<CustomerController> guest = guestTemplate.InstantiateAt(spawnPos->WorldPosition());
    guest->SetKind(kind, guestLooks.at(kind));
    guest->customerData = LevelDataController::Instance().CurrentLevel().customers.at(index);
    activeCustomers.push_back(guest);
    // Takes up a place under the cap until the guest is served, gives up or starts to walk out.
    AddCustomerToUnchecked(*guest);
    co_await NextFrame();

    if (preCheckInMachines && preCheckInMachines->Get<MachineBase>().isMachineUnlocked) {
        preCheckInMachines->Get<IPreCheckInMachine>().TakeCustomer(*guest);
    } else {
        // Must be set before the guest reaches the line, because AddCustomerToQueue and
        // AddCustomerToWaiting sort by state and pass over a guest still in Start.
        guest->state = CustomerState::PreCheckIn;
        TakeCustomer(*guest);
    }
}

// Clears the guest from every list before destroying it, which also frees its kind and its place
// under the cap. Removing a guest from a list it is not in does nothing.
void CustomerFactory::DisposeCustomer(CustomerController& customer) {
    ++totalCompletedCustomer;
    Remove(activeCustomers, customer);
    RemoveCustomerFromUnchecked(customer);
    RemoveCustomerFromWaiting(customer);
    RemoveCustomerFromQueue(customer);
    customer.Owner().Destroy();
}

// The lines

void CustomerFactory::TakeCustomer(CustomerController& customer) {
    constexpr Vec3 towardsTail{-3, 0, 0};
    customer.Queue<MoveToQueueCommand>(targetPos->WorldPosition() + towardsTail);
    customer.AddCommand(GetReceiptWaitCommand());
    // Both events are emptied once raised, so these handlers serve this one wait and a later wait
    // needs its own. The guest stops being selectable at once but keeps its place in the queue
    // until it is ready to move on.
    customer.onWaitTimeOut.Add(*this,
                               [this](CustomerController& guest) { RemoveCustomerFromWaiting(guest); });
    customer.onCompletedAnimTimeOut.Add(*this, [this](CustomerController& guest) {
        RemoveCustomerFromUnchecked(guest);
        RemoveCustomerFromQueue(guest);
    });
    customer.QueueDeparture();
}

// Leaving frees the guest's place under the cap as soon as it sets off, not when it reaches the
// exit. The cast throws for any other character, so the command is for guests alone.
std::unique_ptr<MoveCommand> CustomerFactory::GetMoveOutCommand() {
    const MoveCommand::OnStartMoving onStartMoving = Guard([this](CharacterBase& actor) {
        RemoveCustomerFromUnchecked(dynamic_cast<CustomerController&>(actor));
    });
    return std::make_unique<MoveCommand>(disposePos->WorldPosition(), onStartMoving);
}

std::unique_ptr<WaitCommand> CustomerFactory::GetReceiptWaitCommand() const {
    return std::make_unique<WaitCommand>(Owner(), PatienceOf(receiptTableId));
}

WaitTimes CustomerFactory::PatienceOf(int deskId) {
    return WaitTimes::WithGreen(MachineBase::WorkTimeOf(deskId));
}

void CustomerFactory::AddCustomerToQueue(CustomerController& customer) {
    if (customer.state == CustomerState::PreCheckIn) checkIn.queue.emplace_back(customer);
    if (customer.state == CustomerState::PreCheckOut) checkOut.queue.emplace_back(customer);
}

void CustomerFactory::RemoveCustomerFromQueue(CustomerController& customer) {
    for (DeskLine* line : {&checkIn, &checkOut}) {
        // Any removal lets the head be announced anew, even if it was someone further back who
        // left.
        if (Remove(line->queue, customer)) line->isHeadAnnounced = false;
    }
}

void CustomerFactory::AddCustomerToWaiting(CustomerController& customer) {
    PlaySfx(guestCheckInClip);
    if (customer.state == CustomerState::PreCheckIn) checkIn.waiting.emplace_back(customer);
    if (customer.state != CustomerState::PreCheckOut) return;

    // Guests come from rooms near and far, so whoever waits moves ahead of those still walking.
    checkOut.waiting.emplace_back(customer);
    Customers& queue = checkOut.queue;
    // Puts the waiting guests in the first places, in the order they began to wait. With queue A,
    // B, C and only C waiting, C and A change places and the queue reads C, B, A.
    for (size_t place = std::min(checkOut.waiting.size(), queue.size()); place-- > 0;) {
        const auto found = std::ranges::find(queue, checkOut.waiting[place]);
        if (found != queue.end()) std::swap(*found, queue[place]);
    }
}

void CustomerFactory::RemoveCustomerFromWaiting(CustomerController& customer) {
    Remove(checkIn.waiting, customer);
    Remove(checkOut.waiting, customer);
}

void CustomerFactory::AddCustomerToUnchecked(CustomerController& customer) {
    uncheckedCustomer.emplace_back(customer);
}

void CustomerFactory::RemoveCustomerFromUnchecked(CustomerController& customer) {
    Remove(uncheckedCustomer, customer);
}

// Gives 0 for the head of either line and -1 for a guest in neither.
int CustomerFactory::GetQueueIndex(CustomerController& customer) const {
    for (const DeskLine* line : {&checkIn, &checkOut}) {
        const auto found = std::ranges::find(line->queue, Ref<CustomerController>(customer));
        if (found != line->queue.end()) return static_cast<int>(found - line->queue.begin());
    }
    return -1;
}

Routine CustomerFactory::UpdateQueue() {
    while (true) {
        // The check-in line grows towards negative x and the check-out line towards positive x, so
        // the third guest in either stands 1.5 units from its head.
        if (CustomerController* head = Steer(checkIn, targetPos->WorldPosition(), -lineSpacing)) {
            // The clock is switched first, because SpawnProductById places the product on
            // whichever clock is in use.
            head->ChangeClockType(true);
            head->SpawnProductById(head->customerData.roomId);
            Send(OnCustomerCheckinFirst);
        }
        if (CustomerController* head = Steer(checkOut, targetOutPos->WorldPosition(), lineSpacing)) {
            head->ChangeClockType(true);
            head->SpawnProductById(checkOutIcon);
        }
        co_await NextFrame();
    }
}

// Returns the head a single time, on the frame it is both within headDistance and waiting, and
// null otherwise. Until the flag is reset the line is still moved up but not announced.
CustomerController* CustomerFactory::Steer(DeskLine& line, Vec3 head, float spacing) {
    for (size_t place = 0; place < line.queue.size(); ++place) {
        line.queue[place]->HeadFor(head + Vec3(spacing * static_cast<float>(place), 0, 0));
    }
    if (line.isHeadAnnounced || line.queue.empty()) return nullptr;
    const Ref<CustomerController>& first = line.queue.front();
    line.isHeadAnnounced = Distance(first->Position(), head) <= headDistance && Contains(line.waiting, first);
    return line.isHeadAnnounced ? first.Get() : nullptr;
}

// The player's taps

void CustomerFactory::OnSelectCheckInLine() {
    Send(OnClickCustomer);
    if (checkIn.waiting.empty()) return;
    // The tap serves nobody yet: it lights up the rooms and makes the first waiting guest the one
    // ActiveCustomer returns.
    SetRoomFocusEffect(true);
    const auto isIdle = [](const Ref<RestRoom>& room) { return room->state == RoomState::Idle; };
    if (std::ranges::none_of(restRooms, isIdle)) clerkCharacter->ThrowBubble(BubbleType::NOROOM);
}

Task<> CustomerFactory::OnSelectCheckOutLine() {
    if (checkOut.waiting.empty()) co_return;
    PlaySfx(guestCheckOutClip);
    const Ref<CustomerController> guest = checkOut.waiting.front();
    // Taken out of the waiting list at once, so a second tap reaches the next guest and not this
    // one again.
    RemoveCustomerFromWaiting(*guest);
    guest->StopWaiting(goodbyeMilliseconds);
    // Changed only after StopWaiting, which pays the checkout reward while the state is still
    // PreCheckOut.
    guest->state = CustomerState::PostOrder;
    guest->PlayAnimation("Leave");
    Send(OnCustomerCheckout, guest->Position());

    constexpr double beat = 0.1;
    // Runs 0.1 seconds past StopWaiting's own delay, 1.4 in all. By then the old command has been
    // dropped, so the commands queued below are not lost with it.
    co_await RealSeconds(goodbyeMilliseconds / 1000.0 + beat);
    if (!IsAlive() || !guest) co_return;
    RemoveCustomerFromQueue(*guest);
    co_await RealSeconds(beat);
    if (!IsAlive() || !guest) co_return;
    // The stop at postMachine is queued before the departure, so a guest who wants it goes there
    // first.
    if (guest->customerData.postOrder > 0 && postMachine) postMachine->TakeCustomer(*guest);
    guest->QueueDeparture();
}

void CustomerFactory::SetRoomFocusEffect(bool visibility) {
    // Each new tap restarts the time, so the highlight lasts highlightSeconds from the latest one.
    timeStamp = GameTime();
    isRoomEffectActive = visibility;
    for (const Ref<RestRoom>& room : restRooms) room->ShowFocusEffect(visibility);
}

// Null while no highlight is on, even if guests are waiting, so a room can only be given after a
// tap on the line.
CustomerController* CustomerFactory::ActiveCustomer() const {
    return isRoomEffectActive && !checkIn.waiting.empty() ? checkIn.waiting.front().Get() : nullptr;
}

}  // namespace lumen
