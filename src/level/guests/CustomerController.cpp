/*
 * Drives one hotel guest through its waits: the patience clock, the mood, the scoring and the walk
 * out. DoWait starts RunPatience, which ends either by running out or when StopWaiting cuts it
 * short. Both ways pass through CloseBubble at once and CompleteWait after a pause, and these
 * raise the two events that CustomerFactory uses to take the guest out of its lines. isLike judges
 * the present wait and SettleMood folds it into isHappy, which covers the whole visit. The level's
 * end overrides all this and sends the guest straight to the exit.
 */
#include "level/guests/CustomerController.h"

#include "engine/Engine.h"
#include "engine/navigation/Collider.h"
#include "engine/navigation/NavMesh.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerFactory.h"
#include "level/orders/Food.h"
#include "level/staff/Commands.h"
#include "level/stations/RoundClockController.h"
#include "services/audio/AudioController.h"

namespace lumen {

using enum KyxMessageType;

namespace {

constexpr float sulkSeconds = 1.5f;
constexpr float settleInSeconds = 0.1f;

// Nobody gives up on a player who is still learning where to tap.
bool IsPatienceEndless() {
    const LevelKey level = LevelDataController::Instance().CurrentLevel().Key();
    return level == LevelKey{1, 1} || level == LevelKey{1, 2};
}

}  // namespace

void CustomerController::Describe(Description& d) {
    CharacterBase::Describe(d);
    d.Field("customerData", &CustomerController::customerData);
    d.Field("clockFront", &CustomerController::clockFront);
    d.Field("clockBack", &CustomerController::clockBack);
    d.Field("happyStatus", &CustomerController::happyStatus);
    d.Field("coinTextObj", &CustomerController::coinTextObj);
    d.Field("coinBoost", &CustomerController::coinBoost);
    d.Field("coinTextMatNormal", &CustomerController::coinTextMatNormal);
    d.Field("coinTextMatBoost", &CustomerController::coinTextMatBoost);
    d.Field("likeEffect", &CustomerController::likeEffect);
    d.Field("happyEffect", &CustomerController::happyEffect);
    d.Field("coinEffect", &CustomerController::coinEffect);
    d.Field("thankEffect", &CustomerController::thankEffect);
    d.Field("clickEffect", &CustomerController::clickEffect);
    d.Field("targetProps", &CustomerController::targetProps);
    d.Field("bubbleUpClip", &CustomerController::bubbleUpClip);
    d.Field("bubbleDownClip", &CustomerController::bubbleDownClip);
    d.Field("successOrderClip", &CustomerController::successOrderClip);
    d.Field("customerHappy", &CustomerController::customerHappy);
    d.Field("customerAngry", &CustomerController::customerAngry);
    d.Field("giveUpClip", &CustomerController::giveUpClip);
}

void CustomerController::OnEnable() {
    // Also gives `clock` its first value, which the bubble and patience code dereferences.
    ChangeClockType(false);
    UpdateCoinLook();
    StartRoutine(PlayerLoop());
    Subscribe(this, OnGameEnd, OnGamePlay);
}

void CustomerController::OnDisable() {
    // The factory may already be gone when a scene is torn down, hence TryInstance.
    if (CustomerFactory* factory = CustomerFactory::TryInstance()) factory->DisposeCustomer(*this);
    Unsubscribe(this);
}

void CustomerController::OnUpdate() {
    constexpr float turnDistance = 0.2f;
    const bool isInLine = !IsWaitDone();
    // Close to the next corner the direction is too short to rely on, so the guest keeps the way
    // it faces.
    if (!isInLine && Distance(Position(), navAgent->SteeringTarget()) >= turnDistance) FaceWalkingDirection();

    // Moving up in a line, the feet step while the rest keeps its mood.
    const bool shuffles = isInLine && navAgent->Velocity() != Vec2(0);
    if (std::exchange(isShuffling, shuffles) != shuffles) characterAnimator->SetFlag("Shuffle", shuffles);
}

void CustomerController::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Owner().tag;
    // State and trigger must match, so a guest on its way to check out is ignored when it crosses
    // the check-in point.
    const bool isHeadOfOwnLine = (state == CustomerState::PreCheckIn && tag == "WaitPointIn") ||
                                 (state == CustomerState::PreCheckOut && tag == "WaitPointOut");
    // IsWaitDone is also true before the first wait has begun. The queue index covers a guest who
    // walks straight to the head and gets there before its clock starts.
    if (isHeadOfOwnLine && (!IsWaitDone() || CustomerFactory::Instance().GetQueueIndex(*this) == 0)) {
        Send(OnCustomerBecameFirst, Position());
    }
}

void CustomerController::Handle(const Message& message) {
    if (message.type == OnGamePlay) UpdateCoinLook();
    if (message.type == OnGameEnd) LeaveAtLevelEnd();
}

// A wait that the level's end cuts short is nobody's fault: it adds to no counter.
void CustomerController::LeaveAtLevelEnd() {
    // Set first, because StopWaiting and GoInside may be suspended halfway. They test it on waking
    // and then leave the walk out alone.
    hasLevelEnded = true;
    waitRoutine.Stop();
    isWaiting = false;
    waitTimes = {};
    UpdateHappyStatus(false);
    CloseBubble();

    ClearCommands();
    activeCommand.reset();
    // The guest may be hidden in a room with its agent and collider off, and it could not be seen
    // walking out like that.
    FigureTransform().SetActive(true);
    SetCustomerActive(true);
    QueueDeparture();
}

// The order matters: the guest is disposed of only after the command that takes it to the exit.
void CustomerController::QueueDeparture() {
    AddCommand(CustomerFactory::Instance().GetMoveOutCommand());
    Queue<DisposeCommand>();
}

void CustomerController::SetKind(int kind, const std::string& look) {
    id = kind;
    characterAnimator->Dress(look);
}

void CustomerController::PlayAnimation(const std::string& animName, bool) {
    characterAnimator->Play(animName);
}

// `target` must be set beforehand, since the guest turns towards it here.
void CustomerController::DoWait(WaitTimes times) {
    waitTimes = times;
    waitTimes.green += static_cast<float>(PassHelperController::Instance().CurrentHelp().greenTimePlus);
    FigureTransform().flipped = Position().x < target->WorldPosition().x;
    UpdateHappyStatus(isHappy);
    waitRoutine = StartRoutine(RunPatience());
}

Routine CustomerController::RunPatience() {
    CustomerFactory::Instance().AddCustomerToWaiting(*this);
    timeEslapse = 0;
    isWaiting = true;
    BeginPatience();
    const bool isEndless = IsPatienceEndless();
    while (timeEslapse <= waitTimes.Total()) {
        co_await NextFrame();
        timeEslapse += DeltaTime();
        // Held one second short of the total, the time never passes the loop's limit. With a total
        // of 30 it stops at 29, so the guest stays, though its mood can still sour.
        if (isEndless) timeEslapse = std::min(timeEslapse, waitTimes.Total() - 1);
        ShowPatience(*clock, waitTimes, timeEslapse);
    }

    PlaySfx(bubbleDownClip);
    PlaySfx(giveUpClip);
    GameController& game = GameController::Instance();
    // A guest lost before check-in or at check-out counts in guestOut, and one let down in between
    // counts in noServeCount.
    const bool isLost = state == CustomerState::Start || state == CustomerState::PreCheckIn ||
                        state == CustomerState::PreCheckOut;
    ++(isLost ? game.guestOut : game.noServeCount);
    SettleMood();
    CloseBubble();
    PlayAnimation("Mad");
    isWaiting = false;
    co_await Seconds(sulkSeconds);
    CompleteWait();
}

Task<> CustomerController::StopWaiting(int delay) {
    waitRoutine.Stop();
    isWaiting = false;
    PlaySfx(customerHappy);
    // Must come before the scoring below, so that this last wait counts too. A guest served in
    // green at first but in yellow at check-out still pays, yet adds nothing to happyGain.
    SettleMood();

    GameController& game = GameController::Instance();
    if (isLike) {
        SpawnThankEffect();
        ++game.likeGain;
        SpawnTargetProp(Objective::Likes);
    }
    if (state == CustomerState::PreCheckOut) {
        if (isHappy) {
            ++game.happyGain;
            SpawnHappyEffect();
        }
        Pay(roomCheckoutReward);
    }
    // Drops what was queued for a guest who gives up, such as the departure from TakeCustomer. The
    // active command stays until the delay is over.
    ClearCommands();
    PlaySfx(successOrderClip);
    CloseBubble();

    co_await RealSeconds(delay / 1000.0);
    // After the level's end the active command is the walk out.
    if (!IsAlive() || hasLevelEnded) co_return;
    activeCommand.reset();
    CompleteWait();
}

void CustomerController::CloseBubble() {
    clock->HideClock();
    HotelProduct::Dismiss(activeProp);
    // The event is emptied before its handlers run, so whatever a handler adds for a next wait is
    // kept.
    std::exchange(onWaitTimeOut, {})(*this);
    // With waitTimes still standing, a time of 0 makes IsWaitDone false again. The guest therefore
    // counts as in line until CompleteWait clears the times.
    timeEslapse = 0;
}

void CustomerController::CompleteWait() {
    // Cleared before the event is raised, so that its handlers already see IsWaitDone as true.
    waitTimes = {};
    std::exchange(onCompletedAnimTimeOut, {})(*this);
    ChangeClockType(false);
    isLike = true;
}

void CustomerController::BeginPatience() {
    PlaySfx(bubbleUpClip);
    isLike = true;
    // shownLike starts out opposite to isLike, so the first ShowPatience of a wait always
    // refreshes the happy mark.
    hasGrumbled = shownLike = false;
}

// Each phase fills the ring from zero. With green 10, yellow 5 and red 5, an elapsed 12 gives 2 /
// 5 = 0.4 in yellow, and 16 gives 1 / 5 = 0.2 in red. A phase of length 0 is skipped by the
// comparisons, so nothing is divided by zero.
void CustomerController::ShowPatience(RoundClockController& shownOn, const WaitTimes& times, float elapsed) {
    const float intoYellow = elapsed - times.green;
    const float intoRed = intoYellow - times.yellow;
    if (intoYellow < 0) {
        shownOn.SetFillAmount(elapsed / times.green, RoundClockController::greenFace);
    } else if (intoRed < 0) {
        isLike = false;
        shownOn.SetFillAmount(intoYellow / times.yellow, RoundClockController::yellowFace);
    } else if (intoRed < times.red) {
        isLike = false;
        // ShowPatience runs every frame, but the guest grumbles once per wait.
        if (!std::exchange(hasGrumbled, true)) {
            PlayAnimation("Bored");
            PlaySfx(customerAngry);
        }
        shownOn.SetFillAmount(intoRed / times.red, RoundClockController::redFace);
    }
    if (std::exchange(shownLike, isLike) != isLike) UpdateHappyStatus(isHappy && isLike);
}

void CustomerController::SettleMood() {
    // Can only turn isHappy off: one wait that left the green phase spoils the visit for good.
    isHappy = isHappy && isLike;
    UpdateHappyStatus(false);
}

void CustomerController::ChangeClockType(bool isFront) {
    // Only the back clock is hidden on a switch; the front one is hidden by CloseBubble when the
    // wait ends.
    if (clock == clockBack) clock->HideClock();
    clock = isFront ? clockFront : clockBack;
}

void CustomerController::SpawnProductById(int productId) {
    // Does nothing while a product is showing, so a line may announce the same head twice without
    // a second bubble.
    if (!activeProp) activeProp = HotelProduct::ShowIn(clock->Owner(), productId, Owner());
}

Task<> CustomerController::GoInside(bool isInside, bool hasRestAnim) {
    if (!hasRestAnim) {
        FigureTransform().SetActive(!isInside);
    } else if (!isInside) {
        PlayAnimation("Idle");
    } else {
        co_await RealSeconds(settleInSeconds);
        // The level may have ended during the short pause, and "Rest" would then play over the
        // walk to the exit.
        if (IsAlive() && !hasLevelEnded) PlayAnimation("Rest");
    }
}

void CustomerController::SetCustomerActive(bool isActive) const {
    navAgent->SetEnabled(isActive);
    Owner().Get<Collider>().SetEnabled(isActive);
}

}  // namespace lumen
