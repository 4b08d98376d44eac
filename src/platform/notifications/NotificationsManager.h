#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace lumen {

struct NotificationChannel {
    enum class Style { Quiet, Popup };

    std::string id;
    std::string name;
    std::string description;
    Style style = Style::Popup;
    bool showsBadge = true;
    bool showsLights = false;
    std::vector<int> vibrationPattern;
    bool isHighPriority = false;
    bool isPublicOnLockScreen = true;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string body;
    /// The channel's id.
    std::string group;
    /// Local time.
    DateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    /// One that falls due while the player is in the game waits for the background instead of expiring.
    bool reschedule = false;
};

/// Local notifications. The schedule is kept in the data folder; what falls due while the game is in the
/// background is shown on the desktop, and what falls due in front of the player expires.
class NotificationsManager : public Component {
public:
    NotificationsManager();
    ~NotificationsManager() override;

    void Initialize(std::vector<NotificationChannel> known);
    bool IsInitialized() const { return !channels.empty(); }

    /// Replaces the pending notification of the same id.
    void Schedule(Notification notification);
    /// Pending or shown.
    void Cancel(int id);
    void DismissAll();

    const std::vector<Notification>& Pending() const { return pending; }

    Event<const Notification&> onDelivered;
    Event<const Notification&> onExpired;

private:
    class Desktop;

    void OnUpdate() override;
    void OnDisable() override { SaveIfChanged(); }
    void OnApplicationPause(bool) override { SaveIfChanged(); }
    void HandleDue(bool isInBackground);
    void SaveIfChanged();

    std::vector<NotificationChannel> channels;
    std::vector<Notification> pending;
    std::unique_ptr<Desktop> desktop;
    bool hasChanged = false;
    double nextCheck = 0;
};

}  // namespace lumen
