/*
 * Switches between the children of an object by activating one and deactivating the one before.
 * Changes by name, index or step all end in `Enter`, which keeps `current` up to date.
 */
#include "engine/scene/StateMachine.h"

#include "engine/content/Description.h"

namespace lumen {

void StateMachine::Describe(Description& d) {
    Component::Describe(d);
    d.Optional("start", &StateMachine::current);
    d.Handler("ChangeState",
              static_cast<void (StateMachine::*)(const std::string&)>(&StateMachine::ChangeState));
    d.Handler("Next", &StateMachine::Next);
    d.Handler("Previous", &StateMachine::Previous);
}

void StateMachine::OnLoad(Loading& loading) {
    // Without a start state from content the first child is taken; with no children `current`
    // stays null.
    if (!current && Owner().ChildCount() > 0) current = Owner().Child(0);
    if (current && current->Parent() != &Owner())
        loading.Fail("the start state is not a child of the machine");
    // A list of children holds no null, which the analyzer cannot know.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    for (Object* state : Owner().Children()) state->SetActive(state == current.Get());
}

void StateMachine::ChangeState(const std::string& name) {
    for (Object* state : Owner().Children()) {
        if (state->name == name) return Enter(*state);
    }
    throw std::logic_error(Owner().Path() + " has no state " + name);
}

void StateMachine::ChangeState(int index) {
    Enter(Owner().Child(index));
}

void StateMachine::Step(int direction) {
    // With no current state, either direction leads to the first child.
    const int index = current ? current->SiblingIndex() + direction : 0;
    if (index >= 0 && index < Owner().ChildCount()) ChangeState(index);
}

void StateMachine::Enter(Object& state) {
    // `current` changes before the old state's exit hooks run, so they may change state again. If
    // A to B makes A's exit enter C, the check below finds C and leaves B inactive.
    const Ref<Object> previous = std::exchange(current, state);
    if (previous && previous != current) previous->SetActive(false);
    // The exit may itself have moved the machine on.
    if (current.Get() == &state) state.SetActive(true);
}

StateMachine& State::Machine() const {
    // Looks only at the direct parent, and throws if that has no machine.
    return Owner().Parent()->Get<StateMachine>();
}

}  // namespace lumen
