/*
 * Drives a taxi through one trip, from its activation to its own destruction: to the guest, a wait
 * until the guest is near, then off to the disposal point. Both drives share SetDestination, which
 * moves the taxi a step each frame and returns once it has arrived.
 */
#include "level/queues/Taxi.h"

#include "engine/Engine.h"
#include "level/guests/CustomerController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr Vec3 inFrontOfGuest{0, 0, -0.01f};
constexpr float boardingDistance = 0.15f;
constexpr float boardingSeconds = 1;
constexpr float arrivalDistance = 0.1f;
constexpr float longestStep = 1;

}  // namespace

void Taxi::Describe(Description& d) {
    Component::Describe(d);
    d.Field("speed", &Taxi::speed);
    d.Field("animator", &Taxi::animator);
    d.Optional("arriveClip", &Taxi::arriveClip);
    d.Optional("leaveClip", &Taxi::leaveClip);
}

Routine Taxi::ProcessWork() {
    // The routine starts on activation, before the creator has set `target` and the other
    // references. They must not be read until this frame is over.
    co_await NextFrame();
    co_await SetDestination(target->WorldPosition() + inFrontOfGuest);
    animator->Play("Completed");
    if (arriveClip) PlaySfx(arriveClip);

    // A guest that ceases to exist ends the wait too, and the taxi then leaves without it.
    while (currentCustomer &&
           Distance(currentCustomer->Position(), target->WorldPosition()) >= boardingDistance)
        co_await NextFrame();
    if (currentCustomer) currentCustomer->reachTaxi = true;
    co_await Seconds(boardingSeconds);

    if (leaveClip) PlaySfx(leaveClip);
    co_await SetDestination(disposePoint->WorldPosition());
    Owner().Destroy();
}

Routine Taxi::SetDestination(Vec3 destination) const {
    animator->Play("Work");
    while (true) {
        const Vec3 here = Owner().WorldPosition();
        const float left = Distance(here, destination);
        if (left <= arrivalDistance) break;
        // A step never goes past the destination, or a slow frame rate would have the taxi swing about it.
        const float step = std::min({longestStep, speed * DeltaTime(), left});
        // `left` is above `arrivalDistance` here, so the division is never by zero. At speed 6 and
        // 60 frames a second a step is about 0.1; a frame of half a second would give 3, which is
        // cut to 1.
        Owner().SetWorldPosition(here + (destination - here) * (step / left));
        co_await NextFrame();
    }
    // Closes the last gap of up to 0.1, so the taxi stands exactly on its destination.
    Owner().SetWorldPosition(destination);
}

}  // namespace lumen
