/*
 * Plays a lobby panel's entrance with its sound, and its exit: Close starts the fade, waits, and
 * only then changes state, so the clip can be seen before another panel takes over.
 */
#include "lobby/panels/PanelState.h"

#include "engine/Engine.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "services/audio/AudioController.h"

namespace lumen {

void PanelState::Describe(Description& d) {
    State::Describe(d);
    d.Field("openClip", &PanelState::openClip);
    d.Plays({"Appear", "Disappear"});
}

void PanelState::OnEnable() {
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
}

Routine PanelState::Close(double seconds, std::string nextState) {
    Owner().Get<Animator>().Play("Disappear");
    // Real time, so the panel still closes while the game's time is stopped.
    co_await RealSeconds(seconds);
    if (nextState.empty()) {
        ChangeState(LobbyPanel::none);
    } else {
        ChangeState(nextState);
    }
}

void DismissPopup(Object& popup, float seconds) {
    popup.Get<Animator>().Play("Disappear");
    popup.DestroyAfter(seconds);
}

}  // namespace lumen
