#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "level/guests/WaitTimes.h"
#include "level/staff/Command.h"

namespace lumen {

class MachineBase;
class Object;
class RestRoom;

/// Walks to the floor's nearest point to `target`.
class MoveCommand : public Command {
public:
    using OnStartMoving = std::function<void(CharacterBase&)>;

    explicit MoveCommand(Vec3 target, Ref<CommandIndexTag> tag = {})
        : MoveCommand("Move", target, std::move(tag)) {}
    MoveCommand(Vec3 target, OnStartMoving onStartMoving)
        : Command("Move"), target(target), onStartMoving(std::move(onStartMoving)) {}

    void Execute(CharacterBase& actor) override;
    bool IsCompleted(const CharacterBase& actor) const override;

protected:
    MoveCommand(std::string_view name, Vec3 target, Ref<CommandIndexTag> tag)
        : Command(name, std::move(tag)), target(target) {}

private:
    Vec3 target;
    OnStartMoving onStartMoving;
};

/// Tells whether a visit is worth the walk; it is given the command's payload.
using PrecheckDelegate = std::function<bool(int)>;

/// Walks only if the precheck holds when its turn comes.
class ConditionMoveCommand : public MoveCommand {
public:
    ConditionMoveCommand(Vec3 target, PrecheckDelegate precheckDelegate, int payLoad,
                         Ref<CommandIndexTag> tag)
        : MoveCommand("ConditionMove", target, std::move(tag)),
          precheckDelegate(std::move(precheckDelegate)),
          payLoad(payLoad) {}

    void Execute(CharacterBase& actor) override;
    bool IsCompleted(const CharacterBase& actor) const override;

private:
    PrecheckDelegate precheckDelegate;
    int payLoad;
    bool canProcess = false;
};

/// Works a station until it lets the assistant go.
class WorkCommand : public Command {
public:
    explicit WorkCommand(Ref<MachineBase> machine) : Command("Work"), machine(std::move(machine)) {}

    void Execute(CharacterBase& actor) override;
    bool IsCompleted(const CharacterBase& actor) const override;

private:
    Ref<MachineBase> machine;
};

/// Joins a line at the desk, which then steers the guest to its place.
class MoveToQueueCommand : public Command {
public:
    explicit MoveToQueueCommand(Vec3 target) : Command("MoveToQueue"), target(target) {}

    void Execute(CharacterBase& actor) override;
    bool IsCompleted(const CharacterBase& actor) const override;

private:
    Vec3 target;
};

/// Has a guest wait, facing `target`, until it is served or its patience runs out.
class WaitCommand : public Command {
public:
    WaitCommand(Ref<Object> target, WaitTimes waitTimes)
        : Command("Wait"), waitTimes(waitTimes), target(std::move(target)) {}

    void Execute(CharacterBase& actor) override;
    bool IsCompleted(const CharacterBase& actor) const override;

    const WaitTimes waitTimes;

private:
    Ref<Object> target;
};

class WaitTaxiCommand : public Command {
public:
    WaitTaxiCommand() : Command("WaitTaxi") {}

    void Execute(CharacterBase&) override {}
    bool IsCompleted(const CharacterBase& actor) const override;
};

/// Enters a guest in the line of a station, which must be an `IQueueMachine`.
class AddToQueueCommand : public Command {
public:
    explicit AddToQueueCommand(Ref<MachineBase> queueMachine)
        : Command(""), queueMachine(std::move(queueMachine)) {}

    void Execute(CharacterBase& actor) override;

private:
    Ref<MachineBase> queueMachine;
};

/// Starts a guest's stay.
class OrderCommand : public Command {
public:
    explicit OrderCommand(Ref<RestRoom> restRoom) : Command("Order"), restRoom(std::move(restRoom)) {}

    void Execute(CharacterBase& actor) override;

private:
    Ref<RestRoom> restRoom;
};

class AnimateCommand : public Command {
public:
    AnimateCommand(std::string anim, bool isFlip)
        : Command("Animate"), anim(std::move(anim)), isFlip(isFlip) {}

    void Execute(CharacterBase& actor) override;

private:
    std::string anim;
    bool isFlip;
};

/// Fills out a pair.
class NullCommand : public Command {
public:
    NullCommand() : Command("Null") {}

    void Execute(CharacterBase&) override {}
};

class DisposeCommand : public Command {
public:
    DisposeCommand() : Command("Dispose") {}

    void Execute(CharacterBase& actor) override;
};

}  // namespace lumen
