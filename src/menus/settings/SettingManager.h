#pragma once

#include "engine/Prelude.h"

#include <array>

/// The settings panel: sound, music, reminders and language. It sits on the dialog, and shows the stored values each
/// time that opens.
class SettingManager final : public engine::Component {
public:
    struct View {
        Node seCheck;
        Node bgmCheck;
        /// May be absent.
        Node notificationCheck;
        Ref<ui::Text> languageText;
        Ref<ui::Image> languageIcon;
        /// By `Language`.
        std::array<Sprite, 2> languageSprites;
        /// May be absent.
        Node deleteAccountButton;
    };

    void Connect(View sceneView) { view = sceneView; }

    void SECheck();
    void BGMCheck();
    void NotificationCheck();
    void LanguageChenge();

    void OnEnable() override { Show(); }

private:
    void Show() const;

    View view;
};
