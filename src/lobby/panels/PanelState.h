#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/StateMachine.h"

namespace lumen {

/// A state of the lobby's panel machine that pops up with a sound and fades before it gives way.
class PanelState : public State {
public:
    static void Describe(Description& d);

protected:
    void OnEnable() override;
    /// Plays "Disappear", and that much real time later enters the sibling; by default, no panel.
    Routine Close(double seconds, std::string nextState = "");

private:
    Sound openClip;
};

/// Plays "Disappear" on a popup, and destroys it after seconds of game time.
void DismissPopup(Object& popup, float seconds = 0.25f);

}  // namespace lumen
