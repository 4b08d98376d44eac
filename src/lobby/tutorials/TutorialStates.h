#pragma once

#include "engine/scene/StateMachine.h"
#include "foundation/bus/Message.h"

namespace lumen {

class Text;

/// The steps of a tutorial are the states of its machine: entering one is the step's start, leaving it its
/// end. Their waits count real time, so they run on while a step has stopped the game.
class TutorialStep : public State {
public:
    static void Describe(Description& d);
    /// Whether a tutorial is under way: one of its steps of any kind is active, whether it shows something or
    /// waits for a message or a time. What comes up on its own, as a level's hint, waits for this to end.
    static bool IsAnyRunning();

protected:
    /// Puts the text of `key` into the dialog, and hides a dialog that would say nothing.
    void ShowDialog() const;
    void ShowChilds(bool shown) const;
    /// Plays "Appear" when the step has an animator.
    void Appear() const;
    /// Stops the game until `ResumeGame`. A step that is left while it holds the game lets it go.
    void StopGame();
    void ResumeGame();
    /// Deactivates the step and moves the machine on.
    void Finish();

    void OnDisable() override;

    std::string key;
    Ref<Text> dialog;
    /// Seconds of real time.
    float delay = 0;
    std::vector<Ref<Object>> childs;

private:
    bool isHoldingGame = false;
};

/// A dialog that stops the game until it is tapped.
class GreetingTutorialState : public TutorialStep {
public:
    static void Describe(Description& d);

    Routine OnClickChangeState();

    bool hasClickChangeState = false;

private:
    void OnEnable() override;
};

/// A bubble that shows for `delay` seconds; a tap lengthens it, but never shortens it.
class BubbleTutorialState : public TutorialStep {
public:
    static void Describe(Description& d);

    void ChangeState();

    double timeStamp = 0;

private:
    void OnEnable() override;
    Routine EndLater();
};

/// Waits for a message, then shows its children and stops the game until tapped.
class EventTutorialState : public TutorialStep, public IMessageHandle {
public:
    static void Describe(Description& d);

    void Handle(const Message& message) override;
    void OnClickChangeState();

    KyxMessageType messageType = KyxMessageType::OnCustomerBecameFirst;
    /// Set while a tap would be ignored: from a message until it has come up, and once a tap was taken.
    bool hasClickChangeState = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> ComeUp();
    Task<> EndLater();

    /// A message after this is ignored.
    bool isTapTaken = false;
};

/// Moves the machine on, or back with `previous`, a while after a message.
class DelayTutorialState : public State, public IMessageHandle {
public:
    static void Describe(Description& d);

    void Handle(const Message& message) override;

    KyxMessageType messageType = KyxMessageType::OnCustomerBecameFirst;
    float delay = 0;
    bool previous = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> MoveLater();
};

/// Moves on `delay` seconds after its first entry; a later entry waits for nothing.
class TimeDelayTutorialState : public State {
public:
    static void Describe(Description& d);

    float delay = 0;

private:
    void OnStart() override;
    Routine MoveLater();
};

}  // namespace lumen
