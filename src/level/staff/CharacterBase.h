#pragma once

#include "engine/scene/Object.h"
#include "foundation/bus/Message.h"
#include "level/staff/Command.h"

namespace lumen {

class Figure;
class NavAgent;

/// Someone who walks the hotel and works off a small ring of commands, one at a time.
class CharacterBase : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);

    virtual bool CanAddCommand() const { return HasFreeSlots(1); }
    /// A command that finds the ring full is dropped.
    virtual void AddCommand(std::unique_ptr<Command> command);
    /// As `guest.Queue<MoveCommand>(place)`.
    template <class Kind, class... Args>
    void Queue(Args&&... args) {
        AddCommand(std::make_unique<Kind>(std::forward<Args>(args)...));
    }
    bool CanPopCommand() const { return commands.at(firstIndex) != nullptr; }
    /// Null when the ring is empty.
    virtual std::unique_ptr<Command> PopCommand();
    /// Empties the ring; the active command stays.
    void ClearCommands();
    /// Nothing is under way, and nothing queued.
    bool IsIdle() const { return isIdle && !CanPopCommand(); }

    virtual void PlayAnimation(const std::string& animName, bool isFlip = false) = 0;
    /// What is turned to face right.
    Object& FigureTransform() const;

    Vec3 Position() const { return Owner().WorldPosition(); }
    /// Heads for the floor's nearest point to `place`; with no floor near it, nothing changes.
    void HeadFor(Vec3 place) const;
    bool HasArrived(float within) const;

    /// The kind of character.
    int id = 0;
    Ref<NavAgent> navAgent;

protected:
    void OnLoad(Loading& loading) override;

    Routine PlayerLoop();
    bool HasFreeSlots(int count) const;
    /// The commands that wait, in their order.
    std::vector<const Command*> QueuedCommands() const;
    void FaceWalkingDirection() const;

    std::unique_ptr<Command> activeCommand;
    Ref<Figure> characterAnimator;

private:
    int commandLength = 4;
    int commandRatio = 1;
    std::vector<std::unique_ptr<Command>> commands;
    /// The slots of the next command to start, and of the next to be added.
    size_t firstIndex = 0;
    size_t lastIndex = 0;
    bool isIdle = false;
};

}  // namespace lumen
