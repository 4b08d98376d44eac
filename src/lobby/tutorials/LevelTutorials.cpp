/*
 * Triggers tutorials inside a level and sets the scene for them. A trigger listens from the moment
 * it is enabled unless it is already completed; a message whose numbers hold its Value() makes it
 * stop listening, wait its turn and create the tutorial. The two derived triggers differ only in
 * the number they supply. The other components stand apart from this: they stage guests and rooms,
 * time a pointing hand and give a boost.
 */
#include "lobby/tutorials/LevelTutorials.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerController.h"
#include "level/guests/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "level/stations/RestRoom.h"
#include "lobby/tutorials/TutorialStates.h"

namespace lumen {
namespace {

/// The first levels of the first hotel, whose check-in line has a pointing hand.
constexpr LevelKey firstLevelWithoutHand{1, 6};
// Both times count in game time: the hand comes after 3 seconds and goes 20 seconds later, unless
// a guest is tapped first.
constexpr double handAfter = 3;
constexpr double handFor = 20;
constexpr double stagingDelay = 0.1;

}  // namespace

void GamePlayTutorial::Describe(Description& d) {
    GameEvent::Describe(d);
    d.Field("tutorial", &GamePlayTutorial::tutorial);
    d.Field("notUnderConditions", &GamePlayTutorial::notUnderConditions);
}

void GamePlayTutorial::OnEnable() {
    // Must come before the test, so that a trigger that the save knows as fired does not listen
    // again.
    Load();
    if (!isCompleted) Register();
}

void GamePlayTutorial::OnDisable() {
    Unsubscribe(this);
}

void GamePlayTutorial::Handle(const Message& message) {
    // A message without data is dropped before a list is read from it.
    if (message.data.empty() || !Contains(message.Get<std::vector<int>>(), Value())) return;
    const std::vector<int>& rules = LevelDataController::Instance().CurrentLevel().conditions;
    // Returns with the subscription intact, so a later message can still fire the trigger. An
    // empty list of rules holds back nothing.
    if (std::ranges::any_of(notUnderConditions, [&](int rule) { return Contains(rules, rule); })) return;
    // Done before the wait for a turn, so that further messages meanwhile do not start a second
    // showing.
    isCompleted = true;
    Unsubscribe(this);
    StartRoutine(ShowInTurn());
}

// The marker is written only once the tutorial is up, so that one whose turn never came in this level, left
// before it, comes in the next.
Routine GamePlayTutorial::ShowInTurn() {
    while (TutorialStep::IsAnyRunning()) co_await NextFrame();
    // Another copy of the trigger, on a second station of the kind, may have fired on the same message.
    if (!DataController::Instance().Data().HasMarker(id)) tutorial.Instantiate();
    UnRegister();
}

void GamePlayConditionTutorial::Describe(Description& d) {
    GamePlayTutorial::Describe(d);
    d.Field("condition", &GamePlayConditionTutorial::condition);
}

void GamePlayOrderTutorial::Describe(Description& d) {
    GamePlayTutorial::Describe(d);
    d.Field("orderId", &GamePlayOrderTutorial::orderId);
}

void PrepareLevelForTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Optional("customerController", &PrepareLevelForTutorial::customerController);
    d.Field("waitingCustomers", &PrepareLevelForTutorial::waitingCustomers);
    d.Optional("restRoom", &PrepareLevelForTutorial::restRoom);
    d.Field("dirtyRooms", &PrepareLevelForTutorial::dirtyRooms);
}

void PrepareLevelForTutorial::OnStart() {
    StartRoutine(Prepare());
}

Routine PrepareLevelForTutorial::Prepare() {
    // Game time: a dialog that stops the game at the level's start holds the stage back too.
    co_await Seconds(stagingDelay);
    CustomerFactory& guests = CustomerFactory::Instance();
    GameController& game = GameController::Instance();
    if (customerController && restRoom) {
        restRoom->currentCustomer = customerController;
        customerController->state = CustomerState::Ordering;
        ++guests.totalSpawnedCustomer;
        restRoom->state = RoomState::Occupied;
        ++game.bonusCustomer;
        // Last, once the room has its guest and both states are set.
        restRoom->DoOrders();
    }
    for (const Ref<RestRoom>& room : dirtyRooms) room->MakeRoomDirty();
    if (!waitingCustomers) co_return;
    const int waiting = static_cast<int>(waitingCustomers->size());
    // Both counts rise by the same number, so their difference stays as it was: three staged
    // guests add 3 to each.
    guests.totalSpawnedCustomer += waiting;
    game.bonusCustomer += waiting;
    for (const Ref<CustomerController>& guest : *waitingCustomers) {
        guests.activeCustomers.push_back(guest);
        guest->state = CustomerState::PreCheckIn;
        // The guest is already listed as active and in its state before check-in when the factory
        // takes it.
        guests.TakeCustomer(*guest);
    }
    Send(KyxMessageType::OnDataChange);
}

void HandTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Field("anaDialogState", &HandTutorial::anaDialogState);
}

void HandTutorial::OnEnable() {
    Subscribe(this, KyxMessageType::OnCustomerCheckinFirst, KyxMessageType::OnClickCustomer);
}

void HandTutorial::OnDisable() {
    Unsubscribe(this);
}

void HandTutorial::OnStart() {
    const LevelKey latest = LevelDataController::Instance().LatestKey();
    // With 6 as the first level without the hand, level 5 of chapter 1 keeps it, while level 6 or
    // another chapter switches the whole object off.
    if (latest.chapter != 1 || !(latest < firstLevelWithoutHand)) Owner().SetActive(false);
}

void HandTutorial::Handle(const Message& message) {
    if (message.type == KyxMessageType::OnCustomerCheckinFirst) {
        StartRoutine(ShowFor());
    } else {
        anaDialogState->SetActive(false);
        // Stops the wait as well as the hand: a guest tapped after 2 seconds leaves no hand to
        // appear at 3.
        StopAllRoutines();
    }
}

Routine HandTutorial::ShowFor() {
    co_await Seconds(handAfter);
    anaDialogState->SetActive(true);
    co_await Seconds(handFor);
    anaDialogState->SetActive(false);
}

void FreeBoosterTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Field("type", &FreeBoosterTutorial::type);
}

void FreeBoosterTutorial::OnStart() {
    DataController::Instance().AddCollectible(type, 1);
}

}  // namespace lumen
