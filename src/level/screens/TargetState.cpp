/*
 * Introduces the level: it stops time, shows the objective and closes by itself after a fixed
 * reading time. CloseLater counts in real seconds, because the time scale stays at 0 until just
 * before it changes state.
 */
#include "level/screens/TargetState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr double readingTime = 2.5;
/// By the kind of objective.
constexpr std::array objectiveKeys{"target_coin", "target_serve", "target_happy", "target_checkin"};

}  // namespace

void TargetState::Describe(Description& d) {
    LevelScreen::Describe(d);
    d.Field("objectiveText", &TargetState::objectiveText);
    d.Field("objectiveNumber", &TargetState::objectiveNumber);
    d.Field("musicClip", &TargetState::musicClip);
    d.Field("closeClip", &TargetState::closeClip);
    for (const char* key : objectiveKeys) d.Shows({key});
}

void TargetState::OnOpen() {
    SetTimeScale(0);
    const int kind = Level().objectiveId;
    // Kinds 0 to 3 have a text. For another value the label keeps what it had, and only the number
    // below is set.
    if (kind >= 0 && kind < std::ssize(objectiveKeys))
        objectiveText->SetText(Localize(objectiveKeys[kind]) + " ");
    objectiveNumber->SetText(Level().objective);
    Appear();
    StartRoutine(CloseLater());
}

void TargetState::OnStart() {
    AudioController::Instance().PlayMusic(musicClip, true);
}

Routine TargetState::CloseLater() {
    co_await RealSeconds(readingTime);
    StartClosing();
    PlaySfx(closeClip);
    co_await RealSeconds(closeTime);
    Send(KyxMessageType::OnGamePlay);
    SetTimeScale(1);
    ChangeState(1);
}

}  // namespace lumen
