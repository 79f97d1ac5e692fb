/*
 * Fills the coming days with reminders, two a day, up to the server's day count and the platform's
 * limit. SetNotification works out the times and draws a text for each, and ReserveNotification
 * hands them to the notification service. The shared isSet flag records that a batch is out, and
 * NotificationAllCancel clears both the batch and the flag.
 */
#include "menus/reminder/LocalNotification.h"

#include "engine/core/Random.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/localization/Localization.h"
#include "foundation/time/TimeManager.h"
#include "services/notifications/Notifications.h"

using engine::DateTime;
using services::Notifications;

namespace {

constexpr std::array ReminderHours{7, 19};
constexpr int BadgeNumber = 1;
constexpr std::string_view SmallIcon = "icon_0";

/// Today, unless that hour has passed.
DateTime NextTimeAt(int hour, DateTime now) {
    const DateTime today = now.Date().AddHours(hour);
    // At 08:00, hour 7 gives tomorrow at 07:00 and hour 19 gives today at 19:00. Exactly on the
    // hour it is still today.
    return now > today ? today.AddDays(1) : today;
}

} // namespace

void LocalNotification::SetNotification() {
    // Pausing, losing focus and quitting can follow one another, and each calls this; the flag
    // keeps the later calls from scheduling a second batch.
    if (!Data::Notification() || *isSet) {
        return;
    }
    const DateTime now = Kitebase::Utility::TimeManager::GetLocalDateTime();
    int room = engine::Use<Notifications>().MostScheduled();
    for (int day = 0; day < ServerSave::NoticeDay() && room > 0; ++day) {
        for (const int hour : ReminderHours) {
            // The limit can fall in the middle of a day: with room for 3, day 0 gets both hours
            // and day 1 only the first.
            if (room-- > 0) {
                std::string text = Kitebase::Localization::Localization::GetText(GetNoticeTextKey(day > 0));
                const DateTime fireTime = NextTimeAt(hour, now).AddDays(day);
                ReserveNotification(AppTitle, std::move(text), fireTime, now, BadgeNumber, SmallIcon, "");
            }
        }
    }
    *isSet = true;
}

void LocalNotification::NotificationAllCancel() {
    engine::Use<Notifications>().CancelAll();
    *isSet = false;
}

std::string_view LocalNotification::GetNoticeTextKey(bool login) {
    const std::size_t normalCount = NormalNoticeTextKey.size();
    const std::size_t count = normalCount + (login ? LoginNoticeTextKey.size() : 0);
    // Both lists are drawn from as if joined. With login the count is 3 + 1 = 4, and index 3
    // becomes entry 0 of the login list.
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    return index < normalCount ? NormalNoticeTextKey.at(index) : LoginNoticeTextKey.at(index - normalCount);
}

void LocalNotification::ReserveNotification(std::string_view title, std::string text, DateTime fireTime, DateTime now,
                                            int badgeNumber, std::string_view smallIcon, std::string_view largeIcon) {
    auto& notifications = engine::Use<Notifications>();
    // The exchange returns the old value, so this component registers the channel once, ahead of
    // its first Send.
    if (!std::exchange(_isInitialized, true)) {
        notifications.RegisterChannel({.id = std::string(ChannelId),
                                       .name = std::string(AppTitle),
                                       .description = "Notification",
                                       .importance = Notifications::Importance::High,
                                       .showsBadge = true});
    }
    Log::Info("通知予約");
    notifications.Send({.title = std::string(title),
                        .text = std::move(text),
                        .fireTime = DateTime::Now().AddSeconds(std::trunc(fireTime.SecondsSince(now))),
                        .badgeNumber = badgeNumber,
                        .smallIcon = std::string(smallIcon),
                        .largeIcon = std::string(largeIcon)},
                       ChannelId);
}
