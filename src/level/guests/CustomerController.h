#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "engine/time/Tween.h"
#include "foundation/data/Tables.h"
#include "level/guests/WaitTimes.h"
#include "level/loop/GameController.h"
#include "level/staff/CharacterBase.h"

namespace lumen {

class HotelProduct;
class RoundClockController;
class Text;

/// How far a guest has come; the lines, rooms and stations move it on.
enum class CustomerState { Start, PreCheckIn, PreOrder, Ordering, AfterOrder, PreCheckOut, PostOrder, Done };

/// One guest: its patience and mood, what it adds to the score, and what shows over its head.
class CustomerController : public CharacterBase {
public:
    static void Describe(Description& d);

    /// `look` is the start of its parts' picture names.
    void SetKind(int kind, const std::string& look);
    /// A guest turns by itself, whatever `isFlip` says.
    void PlayAnimation(const std::string& animName, bool isFlip = false) override;
    void Handle(const Message& message) override;

    // Waiting in a line

    /// Starts the patience clock, facing `target`. A losing streak lengthens the green phase.
    void DoWait(WaitTimes times);
    /// The guest is served: scores the wait and empties the ring at once, and completes `delay` milliseconds
    /// of real time later.
    Task<> StopWaiting(int delay);
    /// Also true before the first wait.
    bool IsWaitDone() const { return timeEslapse >= waitTimes.Total(); }
    bool IsWaiting() const { return isWaiting; }
    /// The large clock is for the head of a line.
    void ChangeClockType(bool isFront);
    /// Shows what the guest wants, unless it shows something already.
    void SpawnProductById(int productId);

    // The mood during any wait, also one that a room times

    void BeginPatience();
    /// Shows `elapsed` seconds of the wait on `shownOn`, and lets the mood follow.
    void ShowPatience(RoundClockController& shownOn, const WaitTimes& times, float elapsed);
    /// Remembers whether the wait that is over has spoilt the visit.
    void SettleMood();
    /// The mark only shows in a level that is about happy guests.
    void UpdateHappyStatus(bool status);

    // Rewards. Each effect also flies its icon to the goal, in a level with that objective.

    /// Adds coins to the level's earnings, with the coin effect.
    void Pay(int amount);
    void SpawnCoinEffect(int amount);
    void SpawnHappyEffect() const;
    void SpawnLikeEffect() const;
    void SpawnThankEffect() const;
    void SpawnTargetProp(Objective kind) const;

    // In a room

    /// Rests, or without a rest animation is hidden.
    Task<> GoInside(bool isInside, bool hasRestAnim);
    /// Whether it walks and touches triggers.
    void SetCustomerActive(bool isActive) const;

    /// Queues the walk to the exit, and the end of the guest there.
    void QueueDeparture();

    CustomerData customerData;
    CustomerState state = CustomerState::Start;
    /// Of the present wait.
    WaitTimes waitTimes;
    float timeEslapse = 0;
    Ref<Object> target;
    /// Both are raised once and then emptied, whether the wait was served or ran out: the first the moment it
    /// ends, the second when the guest is ready to move on.
    Event<CustomerController&> onWaitTimeOut;
    Event<CustomerController&> onCompletedAnimTimeOut;

    int roomCheckoutReward = 0;
    /// Above 0 once the welcome gate has let it in.
    int preCheckInCompleted = 0;
    bool reachTaxi = false;
    /// Served in the green phase at every wait so far.
    bool isHappy = true;
    /// Still in the green phase of this wait.
    bool isLike = true;
    Ref<HotelProduct> activeProp;

    Sound bubbleDownClip;
    Sound customerHappy;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Routine RunPatience();
    void CloseBubble();
    void CompleteWait();
    void LeaveAtLevelEnd();
    void UpdateCoinLook() const;
    void SpawnCoinNumber(int amount);

    Ref<RoundClockController> clockFront;
    Ref<RoundClockController> clockBack;
    Ref<Object> happyStatus;
    /// Its parent is the display that rises.
    Ref<Text> coinTextObj;
    Ref<Object> coinBoost;
    Color coinTextMatNormal;
    Color coinTextMatBoost;
    Template<> likeEffect;
    Template<> happyEffect;
    Template<> coinEffect;
    Template<> thankEffect;
    Template<> clickEffect;
    /// By `Objective`.
    std::vector<Template<>> targetProps;
    Sound bubbleUpClip;
    Sound successOrderClip;
    Sound customerAngry;
    Sound giveUpClip;

    /// The one in use.
    Ref<RoundClockController> clock;
    RoutineHandle waitRoutine;
    Tween happyMarkEnd;
    bool isMarkedHappy = false;
    bool isWaiting = false;
    bool hasGrumbled = false;
    /// `isLike` as the happy mark last saw it.
    bool shownLike = false;
    bool isShuffling = false;
    bool hasLevelEnded = false;
};

}  // namespace lumen
