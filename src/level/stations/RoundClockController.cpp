/*
 * Shows progress on one face of a clock at a time, switching objects only when the face changes,
 * and hides it after a shrink animation.
 */
#include "level/stations/RoundClockController.h"

#include "engine/Engine.h"

namespace lumen {

void RoundClockController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("clocks", &RoundClockController::clocks);
    d.Field("clockFillLayers", &RoundClockController::clockFillLayers);
}

void RoundClockController::SetFillAmount(float fillAmount, int clockIndex) {
    Show(clockIndex, fillAmount, true);
}

void RoundClockController::SetFillAmount(float fillAmount, bool isCooking) {
    constexpr float nearlyDone = 0.75f;
    // A fill of exactly 0.75 stays yellow and 0.8 turns red; cooking stays green throughout.
    const int face = isCooking ? greenFace : fillAmount > nearlyDone ? redFace : yellowFace;
    Show(face, fillAmount, face != redFace);
}

void RoundClockController::Show(int index, float fillAmount, bool popsIn) {
    if (index != currentActiveClock) {
        if (currentActiveClock >= 0) clocks.at(currentActiveClock)->SetActive(false);
        Object& face = *clocks.at(index);
        currentActiveClock = index;
        face.SetActive(true);
        // Played only on a change of face, so calls in every frame do not restart it.
        if (popsIn) face.Get<Animator>().PlayFrom("Appear");
    }
    clockFillLayers.at(index)->fillAmount = Clamp01(fillAmount);
}

Task<> RoundClockController::HideClock() {
    constexpr float shrinkSeconds = 0.25f;
    if (currentActiveClock >= 0) clocks.at(currentActiveClock)->Get<Animator>().Play("Disappear");
    co_await RealSeconds(shrinkSeconds);
    // The clock may have been destroyed during the wait, so its members are not touched before
    // this check.
    if (!IsAlive()) co_return;
    for (const Ref<Object>& face : clocks) face->SetActive(false);
    currentActiveClock = -1;
}

}  // namespace lumen
