#pragma once

#include "engine/scene/Object.h"

namespace lumen {

/// Keeps one of its object's children active. Entering a state activates it and leaving deactivates it,
/// so a state's enable and disable hooks are its entry and exit.
class StateMachine : public Component {
public:
    static void Describe(Description& d);

    /// Throws when there is no such state. Changing to the state that is showing does nothing.
    void ChangeState(const std::string& name);
    void ChangeState(int index);
    /// At either end the machine stays where it is.
    void Next() { Step(1); }
    void Previous() { Step(-1); }

    /// Null before the first state is entered.
    Object* CurrentState() const { return current.Get(); }
    bool IsIn(std::string_view name) const { return current && current->name == name; }

private:
    void OnLoad(Loading& loading) override;
    void Enter(Object& state);
    void Step(int direction);

    /// By default the first child.
    Ref<Object> current;
};

/// The component of a state's object.
class State : public Component {
public:
    StateMachine& Machine() const;
    void ChangeState(const std::string& name) const { Machine().ChangeState(name); }
    void ChangeState(int index) const { Machine().ChangeState(index); }
    void Next() const { Machine().Next(); }
    void Previous() const { Machine().Previous(); }
};

}  // namespace lumen
