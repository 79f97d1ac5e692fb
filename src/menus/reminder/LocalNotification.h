#pragma once

#include "engine/Prelude.h"
#include "engine/time/DateTime.h"

#include <array>
#include <string>
#include <string_view>

/// Schedules a reminder for every morning and evening when the player leaves, and cancels them all on their return.
class LocalNotification final : public engine::Component {
public:
    static constexpr std::string_view AppTitle = "Quillspar";
    static constexpr std::string_view ChannelId = "channelId";
    static constexpr std::array<std::string_view, 3> NormalNoticeTextKey{"163", "164", "187"};
    /// These speak of the login bonus, which is not due on the first day.
    static constexpr std::array<std::string_view, 1> LoginNoticeTextKey{"162"};

    /// Does nothing while reminders are off or already scheduled. It schedules no more than the platform holds.
    void SetNotification();
    static void NotificationAllCancel();

    static std::string_view GetNoticeTextKey(bool login);
    void ReserveNotification(std::string_view title, std::string text, engine::DateTime fireTime, engine::DateTime now,
                             int badgeNumber, std::string_view smallIcon, std::string_view largeIcon);

    void OnCreate() override { GetNode().KeepAcrossScenes(); }
    void OnStart() override { NotificationAllCancel(); }
    void OnPause(bool paused) override { paused ? SetNotification() : NotificationAllCancel(); }
    void OnFocus(bool focused) override { OnPause(!focused); }
    void OnQuit() override { SetNotification(); }

    inline static RunLocal<bool> isSet;

private:
    bool _isInitialized = false;
};
