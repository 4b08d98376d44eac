#pragma once

#include "engine/content/Template.h"
#include "foundation/bus/Message.h"
#include "level/staff/AssistantCharacter.h"
#include "level/staff/Commands.h"

namespace lumen {

class CustomerController;
class RoundClockController;
struct MachineData;

enum class MachineStates { Standby, Working, Completed };

/// A station with a line of guests.
class IQueueMachine {
public:
    /// The head first; a guest's `AddToQueueCommand` appends to it.
    virtual std::vector<Ref<CustomerController>>& QueueCustomers() = 0;

protected:
    ~IQueueMachine() = default;
};

/// A station that takes arriving guests before they check in.
class IPreCheckInMachine {
public:
    virtual void TakeCustomer(CustomerController& customer) = 0;

protected:
    ~IPreCheckInMachine() = default;
};

/// A station that takes guests after their stay, before they check out.
class IAfterOrderMachine {
public:
    virtual void TakeCustomer(CustomerController& customer) = 0;

protected:
    ~IAfterOrderMachine() = default;
};

/// A place where the assistant works. One that can be locked has its locked look as its first child and its
/// open look as its second.
class MachineBase : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);

    /// The assistant has arrived. She stays for as long as `isWorkDone` is false.
    virtual void Work() = 0;
    /// Finishes the work at once, also when there is none: Magic calls this on every station.
    virtual void CompleteWork() = 0;
    void Handle(const Message&) override {}

    /// What the level's boosts make of work times and of earnings.
    static float TimeMultiplier();
    static int CoinMultiplier();
    /// A station's row, and its work time at the player's level of it. Both throw when there is no such row.
    static const MachineData& RowOf(int stationId);
    static float WorkTimeOf(int stationId);

    /// The player's upgrade level of this, from 1.
    int Level() const;

    /// The row of the hotel's table, and the key of the stored setting that asks for the unlock effect.
    int id = 0;
    Ref<AssistantCharacter> character;
    /// Where the assistant stands.
    Ref<Object> target;
    bool isMachineUnlocked = false;
    /// Taps count.
    bool isPlaying = false;
    /// In seconds: as the table has it, and with boosts and help.
    float workDurationBase = 2;
    float workDuration = 2;
    float timeRemain = 5;
    bool isWorkDone = false;

protected:
    /// Leaves the bus.
    void OnDisable() override;

    /// Decides whether the station is open in this level, shows that look, and reads its work time.
    void InitMachine();
    /// Applies the boosts and the help for a losing streak to the work time.
    void UpdateWorkDuration();
    /// Hides the work clock, and from now on uses the one that suits the boosts.
    void ChangeClock();
    /// Plays the unlock effect, once, if the stored setting asks for it.
    void PlayUnlockEffectIfDue();

    bool AcceptsTap() const { return character->CanAddCommand() && isPlaying && isMachineUnlocked; }
    /// Gives the assistant a walk to `target`, or to `place`, and the work here. She skips a walk whose
    /// precheck fails when its turn comes; the precheck may capture `this`.
    void QueueVisit();
    void QueueVisit(PrecheckDelegate precheck, int payload = 0, std::optional<Vec3> place = {});

    /// Plays one of the assistant's animations, facing the station.
    void AnimateAssistant(const std::string& animName) const;
    /// The assistant shakes her head and shows why; it is over after `seconds`.
    Routine Refuse(BubbleType reason, int itemId = 0, float seconds = 1) const;
    /// Runs `timeRemain` down from `workDuration` on that face of the work clock, and then hides the clock.
    Routine CountDown(int clockFace);
    /// One frame of that.
    void TickWork(int clockFace);
    /// Puts a new product into the assistant's free hand.
    void HandOver(int itemId) const;

    Ref<CommandIndexTag> indexTag;
    Template<> upgradeEffectTemplate;
    Ref<RoundClockController> workClockNormal;
    Ref<RoundClockController> workClockBoost;
    /// The one in use; none before play first starts.
    Ref<RoundClockController> workClock;

private:
    Routine DelayUpgradeEffect() const;
    void QueueWalkAndWork(std::unique_ptr<Command> walk);
};

}  // namespace lumen
