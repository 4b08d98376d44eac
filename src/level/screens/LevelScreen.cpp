/*
 * Gives the screens over a level a common opening and closing. Each activation resets the state
 * and then calls the subclass's OnOpen; an answer must pass StartClosing before it takes effect.
 */
#include "level/screens/LevelScreen.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "services/audio/AudioController.h"
#include "services/logserver/APIController.h"

namespace lumen {

void LevelScreen::Describe(Description& d) {
    State::Describe(d);
    d.Field("openClip", &LevelScreen::openClip);
    d.Plays({"Appear", "Disappear"});
}

void LevelScreen::OnEnable() {
    isClosing = false;
    openedAt = RealTime();
    OnOpen();
}

void LevelScreen::Appear() const {
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
}

bool LevelScreen::StartClosing() {
    // The exchange returns the old value: the first tap finds false and goes on, a second finds
    // true and is refused until the screen is opened again.
    if (std::exchange(isClosing, true)) return false;
    Owner().Get<Animator>().Play("Disappear");
    return true;
}

const LevelData& LevelScreen::Level() {
    return LevelDataController::Instance().CurrentLevel();
}

void LevelScreen::TrackLevel(const std::string& outcome) {
    APIController::Instance().TrackLevel({Level().Key().ToString(), outcome, 0});
}

}  // namespace lumen
