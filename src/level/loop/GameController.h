#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/Manager.h"
#include "foundation/data/Tables.h"

namespace lumen {

class StateMachine;

/// Runs one level from its first guest to its result, and holds its score. It grants nothing itself.
class GameController : public Manager<GameController> {
public:
    static constexpr int maxSecondChances = 5;

    static void Describe(Description& d);

    /// Once a level.
    void StartGameLoop();

    int GetObjectiveGain() const;
    bool IsObjectiveReached() const;
    /// The time is up, or every guest has gone.
    bool LimitReach() const;
    /// Leaves the last broken condition of the level's list in `violatedId`.
    bool IsConditionViolate();

    // The three answers to a second-chance offer.

    /// Forgives the broken conditions.
    void SecondChance();
    void AddCustomerAndTime(int totalCustomer, int totalTime);
    void OnPlayerCloseSecondChancePanel() { waitForSecondChance = false; }

    /// In seconds of game time; a little below 0 once the time is up.
    float RemainTime() const;
    int TotalTime() const;
    int TotalCustomers() const;
    int TotalConditions() const;

    Ref<StateMachine> mainStateMachine;
    /// Its first state is no screen.
    Ref<StateMachine> subStateMachine;

    int coinGain = 0;
    /// Guests who were given the room they asked for.
    int servedGain = 0;
    int likeGain = 0;
    int happyGain = 0;
    /// These three each break a `Condition`, in its order.
    int guestOut = 0;
    int throwCount = 0;
    int noServeCount = 0;
    int violatedId = 0;
    /// How often play has stopped short of the objective.
    int retryCount = 0;
    int bonusCustomer = 0;
    int bonusTime = 0;
    double startTimeStamp = 0;
    bool waitForSecondChance = false;
    const LevelData* currentLevel = nullptr;

private:
    void OnEnable() override;

    Routine GameLoop();
    Routine GameStart();
    Routine GamePlay();
    Routine OfferSecondChance();
    Routine GameEnd();
    bool MustStop() { return LimitReach() || IsConditionViolate(); }

    Sound timeOutClip;
    Sound objectiveGainClip;
    Sound endGameClip;
};

}  // namespace lumen
