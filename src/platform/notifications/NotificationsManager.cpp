/*
 * Holds the pending notifications, mirrors them to a file, and takes out those that fall due.
 * Schedule and Cancel change the list and set `hasChanged`, and SaveIfChanged writes the file
 * later. HandleDue is reached from two sides: OnUpdate calls it in the foreground, where due
 * entries raise `onExpired`, and the application's background tick calls it to show them and raise
 * `onDelivered`. Initialize has to come first, because it loads the saved schedule and connects
 * that tick.
 */
#include "platform/notifications/NotificationsManager.h"

#include <algorithm>

#include <libnotify/notify.h>

#include "engine/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "platform/FileNames.h"
#include "platform/Json.h"

namespace lumen {
namespace {

constexpr const char* fileName = OwnFile::notifications;

Json ToJson(const Notification& n) {
    return {{"id", n.id},
            {"title", n.title},
            {"body", n.body},
            {"group", n.group},
            {"deliveryTime", n.deliveryTime.ToString()},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"badgeNumber", n.badgeNumber.value_or(0)},
            {"reschedule", n.reschedule}};
}

// A badge that was absent is saved as 0, and 0 or less reads back as absent, so 3 survives a
// restart while an explicit 0 becomes none. A delivery time that does not parse becomes a default
// DateTime, and the entry is kept.
Notification FromJson(const Json& json) {
    const auto text = [&](const char* name) { return JsonMember<std::string>(json, name); };
    const int badge = JsonMember<int>(json, "badgeNumber");
    return {JsonMember<int>(json, "id"),
            text("title"),
            text("body"),
            text("group"),
            DateTime::Parse(text("deliveryTime")).value_or(DateTime()),
            text("smallIcon"),
            text("largeIcon"),
            badge > 0 ? std::optional(badge) : std::nullopt,
            JsonMember<bool>(json, "reschedule")};
}

}  // namespace

/// The desktop's notification area. Without a session bus its calls fail, and the game goes on.
class NotificationsManager::Desktop {
public:
    Desktop() { notify_init(App().Options().title.c_str()); }
    ~Desktop() {
        // Only the references are dropped here; unlike Dismiss, this does not close the bubbles.
        for (const auto& [id, bubble] : shown) g_object_unref(bubble);
        notify_uninit();
    }

    void Show(const Notification& notification, const NotificationChannel* channel) {
        // One bubble for each id: the old one is closed and released before its place in the map
        // is overwritten, which would otherwise leak it.
        Dismiss(notification.id);
        const std::string icon =
            Resources::DefaultFolder() + "/art/title/notification/" + notification.largeIcon + ".png";
        NotifyNotification* bubble =
            notify_notification_new(notification.title.c_str(), notification.body.c_str(), icon.c_str());
        const bool isQuiet = channel && channel->style == NotificationChannel::Style::Quiet;
        const bool isUrgent = channel && channel->isHighPriority;
        // High priority wins over the quiet style, so a channel with both is critical. A
        // notification whose group matches no channel arrives with a null channel and gets normal
        // urgency.
        notify_notification_set_urgency(bubble, isUrgent  ? NOTIFY_URGENCY_CRITICAL
                                                : isQuiet ? NOTIFY_URGENCY_LOW
                                                          : NOTIFY_URGENCY_NORMAL);
        // Recorded even if showing then fails, so that Dismiss or the destructor releases the
        // reference.
        shown[notification.id] = bubble;
        if (!notify_notification_show(bubble, nullptr)) Log::Info("This desktop does not show notifications");
    }

    void Dismiss(int id) {
        // Extracting removes the entry from the map first, and an unknown id does nothing.
        if (const auto entry = shown.extract(id)) {
            notify_notification_close(entry.mapped(), nullptr);
            g_object_unref(entry.mapped());
        }
    }

    void DismissAll() {
        while (!shown.empty()) Dismiss(shown.begin()->first);
    }

private:
    std::map<int, NotifyNotification*> shown;
};

// Both are defined here because the unique pointer needs the complete Desktop type to destroy it.
NotificationsManager::NotificationsManager() = default;
NotificationsManager::~NotificationsManager() = default;

void NotificationsManager::Initialize(std::vector<NotificationChannel> known) {
    channels = std::move(known);
    // Entries are appended without comparing ids, so anything scheduled before this could end up
    // twice. A null Json has no elements, so a file that does not parse adds nothing.
    for (const Json& entry : ParseJsonOrNull(ReadFile(DataPath(fileName)).value_or("")))
        pending.push_back(FromJson(entry));
    App().onBackgroundTick.Add(*this, [this] { HandleDue(true); });
}

void NotificationsManager::Schedule(Notification notification) {
    std::erase_if(pending, [&](const Notification& other) { return other.id == notification.id; });
    pending.push_back(std::move(notification));
    hasChanged = true;
}

void NotificationsManager::Cancel(int id) {
    // The flag is combined, not assigned, so that a cancel that finds nothing does not lose an
    // earlier unsaved change.
    hasChanged |= std::erase_if(pending, [&](const Notification& other) { return other.id == id; }) > 0;
    if (desktop) desktop->Dismiss(id);
}

void NotificationsManager::DismissAll() {
    if (desktop) desktop->DismissAll();
}

void NotificationsManager::OnUpdate() {
    // Due times are checked about once a second, but changes are saved on the next update: after a
    // check at 10.0, an update at 10.5 only saves, and one at 11.0 checks again.
    if (RealTime() < nextCheck) return SaveIfChanged();
    nextCheck = RealTime() + 1;
    HandleDue(false);
}

void NotificationsManager::HandleDue(bool isInBackground) {
    const DateTime now = LocalNow();
    // Entries that stay move to the front, and `due` is the range behind them, both in their old
    // order. At 12:00 an entry for 11:59 is taken, unless it has `reschedule` and the game is in
    // the foreground; then it stays until a background tick.
    const auto due = std::ranges::stable_partition(pending, [&](const Notification& notification) {
        return notification.deliveryTime > now || (notification.reschedule && !isInBackground);
    });
    // Copied out and erased before the events are raised, so a handler may call Schedule or Cancel
    // without breaking the loop.
    const std::vector<Notification> taken(due.begin(), due.end());
    pending.erase(due.begin(), due.end());
    hasChanged |= !taken.empty();

    for (const Notification& notification : taken) {
        // Without a window no bubble is shown, but `onDelivered` is still raised. The desktop is
        // created at the first bubble, so a run that shows none never starts libnotify.
        if (isInBackground && App().Options().hasWindow) {
            if (!desktop) desktop = std::make_unique<Desktop>();
            const auto channel = std::ranges::find(channels, notification.group, &NotificationChannel::id);
            desktop->Show(notification, channel == channels.end() ? nullptr : &*channel);
        }
        (isInBackground ? onDelivered : onExpired)(notification);
    }
    SaveIfChanged();
}

void NotificationsManager::SaveIfChanged() {
    // The flag is cleared as it is read, so calls without a change in between write nothing. The
    // whole list is written each time.
    if (!std::exchange(hasChanged, false)) return;
    Json schedule = Json::array();
    for (const Notification& notification : pending) schedule.push_back(ToJson(notification));
    ReplaceFile(DataPath(fileName), DumpJson(schedule));
}

}  // namespace lumen
