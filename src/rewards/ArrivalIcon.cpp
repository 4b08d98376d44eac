/*
 * Waits for the first loading-completed message, then shows or hides its object after a short
 * delay.
 */
#include "rewards/ArrivalIcon.h"

#include "engine/Engine.h"
#include "foundation/bus/MessageManager.h"

namespace lumen {
namespace {

constexpr float arrivalDelay = 0.05f;

}  // namespace

void ArrivalIcon::OnCreate() {
    Subscribe(this, KyxMessageType::OnLoadingCompleted);
}

void ArrivalIcon::Handle(const Message&) {
    // One message is enough; later loads do not decide again.
    Unsubscribe(this);
    Tween::Call(*this, arrivalDelay, [this] { Decide(); });
}

void ArrivalIcon::Decide() {
    Owner().SetActive(IsUnlocked());
}

}  // namespace lumen
