/*
 * Works out hearts and unlimited time from the stamps and counts that DataController holds,
 * keeping no state of its own.
 */
#include "lobby/hearts/Hearts.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "services/notifications/PushNotificationController.h"

namespace lumen::Hearts {
namespace {

constexpr int period = DataController::HEART_REPLENISH_TIME;
constexpr int full = DataController::MAX_ENERGY;

}  // namespace

bool AreUnlimited() {
    return DataController::Instance().UnlimitedHeartDuration() > 0;
}

bool CanRefill() {
    return DataController::Instance().Heart() < full && !AreUnlimited();
}

double SecondsIntoPeriod() {
    return Utils::UtcStamp() - DataController::Instance().Data().heartTimeStamp;
}

void CatchUp() {
    DataController& data = DataController::Instance();
    // Whole periods only: 2.5 periods away add 2 hearts. The clamp adds none when the clock went
    // back.
    data.SetHeart(data.Heart() + std::clamp(Utils::ToInt(SecondsIntoPeriod() / period), 0, full));

    const int away = std::max(0, Utils::ToInt(Utils::UtcStamp() - data.Data().unlimitedHeartTimeStamp));
    // With 300 seconds left and 500 away this passes -200; the inner max keeps such a deficit from
    // being counted twice.
    data.SetUnlimitedHeartDuration(std::max(0, data.UnlimitedHeartDuration()) - away);
}

void ScheduleReminder() {
    using Push = PushNotificationController;
    const int missing = full - DataController::Instance().Heart();
    if (missing <= 0) return;
    Push::Instance().CancelNotification(Push::HeartsFull);
    Push::Instance().Remind(Push::HeartsFull, LocalNow().AddSeconds(missing * period), Push::newsChannel);
}

}  // namespace lumen::Hearts
