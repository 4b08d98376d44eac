/*
 * Sets up three notification channels when the controller starts, and schedules reminders at fixed
 * local hours. InitLocalPush picks the times, Remind turns an id into texts, and SendNotification
 * hands the result to NotificationsManager. Requests made before OnStart has found and initialised
 * that manager are dropped, so InitLocalPush has to come later.
 */
#include "services/notifications/PushNotificationController.h"

#include "engine/Engine.h"
#include "platform/notifications/NotificationsManager.h"

namespace lumen {
namespace {

constexpr int morningHour = 8;
constexpr int noonHour = 12;
constexpr int eveningHour = 19;

NotificationChannel Channel(std::string id, std::string name, std::string description) {
    return {.id = std::move(id),
            .name = std::move(name),
            .description = std::move(description),
            .vibrationPattern = {0, 100}};
}

/// The next time that the local clock strikes that hour.
DateTime Next(int hour) {
    const DateTime now = LocalNow();
    // An hour that has begun counts as gone: at 07:59 `Next(8)` is today at 08:00, but at 08:00 or
    // 08:30 it is tomorrow.
    return now.Date().AddDays(now.Hour() < hour ? 0 : 1).AddSeconds(hour * 3600);
}

}  // namespace

void PushNotificationController::Describe(Description& d) {
    Manager::Describe(d);
    d.Handler("InitLocalPush", &PushNotificationController::InitLocalPush);
}

void PushNotificationController::OnStart() {
    manager = Owner().Get<NotificationsManager>();
    manager->Initialize({Channel(gameChannel, "Default Game Channel", "Generic notifications"),
                         Channel(newsChannel, "News Channel", "News feed notifications"),
                         Channel(reminderChannel, "Reminder Channel", "Reminder notifications")});
    manager->DismissAll();
}

void PushNotificationController::InitLocalPush() {
    Remind(Morning, Next(morningHour), gameChannel);
    Remind(Noon, Next(noonHour), gameChannel);
    Remind(Evening, Next(eveningHour), gameChannel);

    // The draw settles which text comes first; the times stay the same. At 20:00 on a Monday the
    // next evening is Tuesday's, so these two come on Wednesday and Thursday at 19:00.
    const bool isSwapped = Rng().Range(0, 20) <= 10;
    Remind(isSwapped ? ComeBackAgain : ComeBack, Next(eveningHour).AddDays(1), reminderChannel);
    Remind(isSwapped ? ComeBack : ComeBackAgain, Next(eveningHour).AddDays(2), reminderChannel);
}

// The id does three jobs: it ends the text keys, is the badge number and identifies the
// notification for CancelNotification. Noon is 4, so its title is "noti_tittle_4".
void PushNotificationController::Remind(Id id, DateTime deliveryTime, const std::string& channelId,
                                        const std::string& subject) {
    const std::string number = std::to_string(id);
    SendNotification(Localize("noti_tittle_" + number), FillIn(Localize("noti_des_" + number), {subject}),
                     deliveryTime, id, false, id, channelId, smallIconName, largeIconName);
}

void PushNotificationController::SendNotification(std::string title, std::string body, DateTime deliveryTime,
                                                  std::optional<int> badgeNumber, bool reschedule, int id,
                                                  const std::string& channelId, std::string smallIcon,
                                                  std::string largeIcon) {
    if (!manager || !manager->IsInitialized()) return;
    manager->Schedule({id, std::move(title), std::move(body), channelId.empty() ? gameChannel : channelId,
                       deliveryTime, std::move(smallIcon), std::move(largeIcon), badgeNumber, reschedule});
}

void PushNotificationController::CancelNotification(int notificationId) {
    if (manager) manager->Cancel(notificationId);
}

}  // namespace lumen
