/*
 * Runs one routine that, about once a real second, grants at most one heart, shortens unlimited
 * time and redraws the counter. Elapsed time comes from the saved heart stamp through Hearts, so
 * the routine keeps no count of its own. Begin starts it, enabling the object restarts it while
 * isTicking is set, and resuming the app settles the missed time through Hearts::CatchUp.
 */
#include "lobby/hearts/HeartTicker.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/hearts/Hearts.h"
#include "lobby/widgets/CountingText.h"

namespace lumen {
namespace {

constexpr int period = DataController::HEART_REPLENISH_TIME;

/// Minutes are not capped: two hours read "120:00".
std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void HeartTicker::Describe(Description& d) {
    Component::Describe(d);
    d.Field("heartCount", &HeartTicker::heartCount);
    d.Field("heartCountDown", &HeartTicker::heartCountDown);
    d.Field("unlimitedHeartIcon", &HeartTicker::unlimitedHeartIcon);
    d.Field("buyEnergyBtn", &HeartTicker::buyEnergyBtn);
    d.Field("isTicking", &HeartTicker::isTicking);
    d.Shows({"MAX"});
}

void HeartTicker::Begin() {
    isTicking = true;
    // The old routine is stopped first; two at once would take unlimited time off twice as fast.
    ticks.Stop();
    ticks = StartRoutine(ReplenishEnergy());
}

void HeartTicker::OnEnable() {
    // Drawn at once, because the first tick comes a frame later, and none comes while isTicking is
    // off.
    Show(Hearts::SecondsIntoPeriod());
    if (isTicking) Begin();
}

void HeartTicker::OnApplicationPause(bool paused) {
    if (!paused && IsRunning()) Hearts::CatchUp();
}

Routine HeartTicker::ReplenishEnergy() {
    co_await NextFrame();
    while (true) {
        Tick();
        co_await RealSeconds(1);
    }
}

void HeartTicker::Tick() const {
    DataController& data = DataController::Instance();
    // A clock set back by less than a period only makes this one heart slower, as it always has.
    Utils::MendCountdownStamp(data.Data().heartTimeStamp, period);
    const double elapsed = Hearts::SecondsIntoPeriod();
    if (elapsed > period) {
        data.SetHeart(data.Heart() + 1);
    }
    if (Hearts::AreUnlimited()) data.SetUnlimitedHeartDuration(data.UnlimitedHeartDuration() - 1);
    // Uses the time measured before the grant, so the tick that adds a heart shows 00:00 if more
    // are still missing.
    Show(elapsed);
}

void HeartTicker::Show(double secondsIntoPeriod) const {
    const DataController& data = DataController::Instance();
    heartCount->Show(data.Heart());
    unlimitedHeartIcon->SetActive(Hearts::AreUnlimited());
    buyEnergyBtn->SetActive(Hearts::CanRefill());
    if (Hearts::AreUnlimited()) {
        heartCountDown->SetText(MinutesAndSeconds(data.UnlimitedHeartDuration()));
    } else if (Hearts::CanRefill()) {
        heartCountDown->SetText(MinutesAndSeconds(std::max(0, Utils::ToInt(period - secondsIntoPeriod))));
    } else {
        heartCountDown->SetText(Localize("MAX"));
    }
}

}  // namespace lumen
