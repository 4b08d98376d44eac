#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class CountingText;
class Text;

/// The heart counter. Once a second of real time it grants a heart that is due, runs unlimited hearts down
/// and shows the timer; after a pause it catches up.
class HeartTicker : public Component {
public:
    static void Describe(Description& d);

    /// Ticks from the next frame on, and again whenever its object comes back.
    void Begin();

private:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    Routine ReplenishEnergy();
    void Tick() const;
    void Show(double secondsIntoPeriod) const;

    Ref<CountingText> heartCount;
    Ref<Text> heartCountDown;
    Ref<Object> unlimitedHeartIcon;
    Ref<Object> buyEnergyBtn;
    /// Off on a screen that must catch up first, since a tick restamps both timers.
    bool isTicking = true;
    RoutineHandle ticks;
};

}  // namespace lumen
