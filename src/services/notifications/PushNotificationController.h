#pragma once

#include "engine/scene/Manager.h"
#include "engine/time/DateTime.h"

namespace lumen {

class NotificationsManager;

/// Schedules the game's reminders. Each has a fixed id, and its texts are "noti_tittle_" and "noti_des_"
/// followed by that id.
class PushNotificationController : public Manager<PushNotificationController> {
public:
    static constexpr const char* gameChannel = "game_channel0";
    static constexpr const char* reminderChannel = "reminder_channel1";
    static constexpr const char* newsChannel = "news_channel2";
    static constexpr const char* smallIconName = "icon_small";
    static constexpr const char* largeIconName = "icon_big";

    enum Id { HeartsFull = 1, UpgradeFinished, Morning, Noon, Evening, ComeBack, ComeBackAgain };

    static void Describe(Description& d);

    /// Schedules the reminders for the next morning, noon and evening, and for two evenings after that.
    void InitLocalPush();

    /// Schedules one of the game's own in the usual way; `subject` fills the "{0}" of its text.
    void Remind(Id id, DateTime deliveryTime, const std::string& channelId, const std::string& subject = "");
    void SendNotification(std::string title, std::string body, DateTime deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, int id,
                          const std::string& channelId, std::string smallIcon, std::string largeIcon);
    void CancelNotification(int notificationId);

private:
    void OnStart() override;

    Ref<NotificationsManager> manager;
};

}  // namespace lumen
