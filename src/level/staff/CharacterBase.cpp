/*
 * Works a character through a fixed ring of commands that it owns, and steers its walk. PlayerLoop
 * asks the active command each frame whether it is done, then takes the next from the front of the
 * ring and executes it, while new ones join at the back. The ring gets its size in OnLoad, which
 * must run before anything is queued or taken, because both ends wrap by that size.
 */
#include "level/staff/CharacterBase.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"

namespace lumen {

void CharacterBase::Describe(Description& d) {
    Component::Describe(d);
    d.Field("id", &CharacterBase::id);
    d.Field("commandLength", &CharacterBase::commandLength);
    d.Field("commandRatio", &CharacterBase::commandRatio);
    d.Field("characterAnimator", &CharacterBase::characterAnimator);
}

void CharacterBase::OnLoad(Loading& loading) {
    if (commandLength < 1 || commandRatio < 1) loading.Fail("the command ring needs at least one slot");
    // The default length 4 and ratio 1 give four slots, all null, and null is what marks a slot as
    // free.
    commands.resize(static_cast<size_t>(commandLength) * commandRatio);
    navAgent = Owner().TryGet<NavAgent>();
    if (!navAgent) loading.Fail("a character needs a NavAgent");
}

bool CharacterBase::HasFreeSlots(int count) const {
    for (int slot = 0; slot < count; ++slot) {
        if (commands[(lastIndex + slot) % commands.size()]) return false;
    }
    return true;
}

void CharacterBase::AddCommand(std::unique_ptr<Command> command) {
    if (!HasFreeSlots(1)) return;
    // After slot 3 of four the index wraps to 0. In a full ring both indices are equal, as in an
    // empty one, so the slot itself has to be looked at to tell them apart.
    commands[lastIndex] = std::move(command);
    lastIndex = (lastIndex + 1) % commands.size();
}

std::unique_ptr<Command> CharacterBase::PopCommand() {
    if (!CanPopCommand()) return nullptr;
    // Moving the pointer out leaves the slot null and so free again; the exchange advances the
    // index but yields the old one.
    return std::move(commands[std::exchange(firstIndex, (firstIndex + 1) % commands.size())]);
}

void CharacterBase::ClearCommands() {
    for (std::unique_ptr<Command>& command : commands) command.reset();
    firstIndex = lastIndex = 0;
}

std::vector<const Command*> CharacterBase::QueuedCommands() const {
    std::vector<const Command*> queued;
    for (size_t slot = 0; slot < commands.size(); ++slot) {
        if (const auto& command = commands[(firstIndex + slot) % commands.size()])
            queued.push_back(command.get());
    }
    return queued;
}

Routine CharacterBase::PlayerLoop() {
    while (true) {
        if (!activeCommand || activeCommand->IsCompleted(*this)) {
            if (CanPopCommand()) {
                activeCommand = PopCommand();
                isIdle = false;
                activeCommand->Execute(*this);
            } else if (!std::exchange(isIdle, true)) {
                // Reached once when the ring runs dry, since isIdle then stays true until the next
                // command starts.
                PlayAnimation("Idle");
            }
        }
        co_await NextFrame();
    }
}

Object& CharacterBase::FigureTransform() const {
    return characterAnimator->Owner();
}

void CharacterBase::HeadFor(Vec3 place) const {
    constexpr float searchRadius = 4;
    if (const auto onFloor = NavMesh::Instance().NearestPoint(place, searchRadius))
        navAgent->SetDestination(*onFloor);
}

bool CharacterBase::HasArrived(float within) const {
    return Distance(Position(), navAgent->Destination()) <= within;
}

void CharacterBase::FaceWalkingDirection() const {
    constexpr float leastSidewaysSpeed = 0.01f;
    const float sideways = navAgent->Velocity().x;
    // Below this speed the figure keeps its last facing, so that a near standstill does not flip
    // it about.
    if (std::abs(sideways) > leastSidewaysSpeed) FigureTransform().flipped = sideways > 0;
}

}  // namespace lumen
