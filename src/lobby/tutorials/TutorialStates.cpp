#include "lobby/tutorials/TutorialStates.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "foundation/Foundation.h"

namespace lumen {
namespace {

/// An event step shows its children this long before a tap counts.
constexpr double comingUp = 0.5;
/// A bubble takes no tap this soon after the last one, in seconds of game time.
constexpr double bubbleTapGap = 0.5;

}  // namespace

void TutorialStep::Describe(Description& d) {
    State::Describe(d);
    d.Field("key", &TutorialStep::key);
    d.Optional("dialog", &TutorialStep::dialog);
    d.Field("delay", &TutorialStep::delay);
    d.Field("childs", &TutorialStep::childs);
}

bool TutorialStep::IsAnyRunning() {
    return FindFirst<TutorialStep>() || FindFirst<DelayTutorialState>() ||
           FindFirst<TimeDelayTutorialState>();
}

void TutorialStep::ShowDialog() const {
    if (!dialog) return;
    const std::string text = Localize(key, key);
    dialog->SetText(text);
    // A text of one character at most is no sentence: the step only points.
    dialog->Owner().SetActive(DecodeUtf8(text).size() > 1);
}

void TutorialStep::ShowChilds(bool shown) const {
    for (const Ref<Object>& child : childs) {
        if (child) child->SetActive(shown);
    }
}

void TutorialStep::Appear() const {
    if (Animator* animator = Owner().TryGet<Animator>()) animator->Play("Appear");
}

void TutorialStep::StopGame() {
    isHoldingGame = true;
    SetTimeScale(0);
}

void TutorialStep::ResumeGame() {
    if (std::exchange(isHoldingGame, false)) SetTimeScale(1);
}

void TutorialStep::Finish() {
    Owner().SetActive(false);
    Next();
}

void TutorialStep::OnDisable() {
    ResumeGame();
}

void GreetingTutorialState::Describe(Description& d) {
    TutorialStep::Describe(d);
    d.Field("hasClickChangeState", &GreetingTutorialState::hasClickChangeState);
    d.Handler("OnClickChangeState", &GreetingTutorialState::OnClickChangeState);
}

void GreetingTutorialState::OnEnable() {
    hasClickChangeState = false;
    ShowDialog();
    StopGame();
    Appear();
    ShowChilds(true);
}

Routine GreetingTutorialState::OnClickChangeState() {
    if (std::exchange(hasClickChangeState, true)) co_return;
    ResumeGame();
    ShowChilds(false);
    co_await RealSeconds(delay);
    Finish();
}

void BubbleTutorialState::Describe(Description& d) {
    TutorialStep::Describe(d);
    d.Handler("ChangeState", &BubbleTutorialState::ChangeState);
}

void BubbleTutorialState::OnEnable() {
    timeStamp = GameTime();
    ShowDialog();
    ShowChilds(true);
    StartRoutine(EndLater());
}

void BubbleTutorialState::ChangeState() {
    if (GameTime() - timeStamp < bubbleTapGap) return;
    timeStamp = GameTime();
    StartRoutine(EndLater());
}

Routine BubbleTutorialState::EndLater() {
    co_await RealSeconds(delay);
    // The first wait to end finishes the step, and deactivating it ends the others.
    Finish();
}

void EventTutorialState::Describe(Description& d) {
    TutorialStep::Describe(d);
    d.Field("messageType", &EventTutorialState::messageType);
    d.Field("hasClickChangeState", &EventTutorialState::hasClickChangeState);
    d.Handler("OnClickChangeState", &EventTutorialState::OnClickChangeState);
}

void EventTutorialState::OnEnable() {
    isTapTaken = false;
    Subscribe(this, messageType);
    ShowDialog();
    ShowChilds(false);
}

void EventTutorialState::OnDisable() {
    Unsubscribe(this);
    TutorialStep::OnDisable();
}

void EventTutorialState::Handle(const Message&) {
    // Once its tap is taken the step is on its way out, and a late message would stop the game again.
    if (isTapTaken) return;
    ShowChilds(true);
    hasClickChangeState = true;
    Appear();
    ComeUp();
}

Task<> EventTutorialState::ComeUp() {
    co_await RealSeconds(comingUp);
    if (!IsAlive() || isTapTaken) co_return;
    hasClickChangeState = false;
    // Left meanwhile (its tutorial went with a scene), the step must not hold the game.
    if (IsRunning()) StopGame();
}

void EventTutorialState::OnClickChangeState() {
    if (hasClickChangeState) return;
    hasClickChangeState = isTapTaken = true;
    ResumeGame();
    ShowChilds(false);
    EndLater();
}

Task<> EventTutorialState::EndLater() {
    co_await RealSeconds(delay);
    if (IsAlive()) Finish();
}

void DelayTutorialState::Describe(Description& d) {
    State::Describe(d);
    d.Field("messageType", &DelayTutorialState::messageType);
    d.Field("delay", &DelayTutorialState::delay);
    d.Field("previous", &DelayTutorialState::previous);
}

void DelayTutorialState::OnEnable() {
    Subscribe(this, messageType);
}

void DelayTutorialState::OnDisable() {
    Unsubscribe(this);
}

void DelayTutorialState::Handle(const Message&) {
    Unsubscribe(this);
    MoveLater();
}

Task<> DelayTutorialState::MoveLater() {
    constexpr double millisecond = 0.001;
    co_await RealSeconds(std::trunc(delay / millisecond) * millisecond);
    if (!IsAlive()) co_return;
    if (previous) {
        Previous();
    } else {
        Next();
    }
}

void TimeDelayTutorialState::Describe(Description& d) {
    State::Describe(d);
    d.Field("delay", &TimeDelayTutorialState::delay);
}

void TimeDelayTutorialState::OnStart() {
    StartRoutine(MoveLater());
}

Routine TimeDelayTutorialState::MoveLater() {
    co_await RealSeconds(delay);
    Next();
}

}  // namespace lumen
