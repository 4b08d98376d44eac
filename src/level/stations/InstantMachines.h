#pragma once

#include "level/stations/MachineBase.h"

namespace lumen {

/// A station whose work takes no time. It takes taps from the level's start to its end.
class InstantMachine : public MachineBase {
public:
    void CompleteWork() override {}
    void Handle(const Message& message) override;

protected:
    void OnEnable() override;
};

/// Hands out the tool that a dirty room needs. Its work time is how long the rooms take to clean.
class CleanRoom : public InstantMachine {
public:
    static void Describe(Description& d);

    void Work() override { StartRoutine(ProcessWork()); }
    void OnSelectRoom();

    int itemId = 0;

private:
    void OnEnable() override;
    Routine ProcessWork();
};

/// A place to send the assistant to; what happens when she is there is the scene's business.
class VirtualMachine : public InstantMachine {
public:
    VirtualMachine() { isMachineUnlocked = true; }

    static void Describe(Description& d);

    void Work() override;
    void OnSelect();

    Event<> workEvent;
};

}  // namespace lumen
