#pragma once

#include "engine/Prelude.h"

class DeleteAccountPanel;
class SettingManager;

namespace scenes {

struct SettingsDialogs {
    Ref<SettingManager> settingManager;
    Ref<DeleteAccountPanel> deleteAccountPanel;
    Action open;
};

/// The settings, with the contact form and the account deletion that open from them.
SettingsDialogs BuildSettingsDialogs(Node canvas, Action changeLanguage);

/// The dialog that asks whether to quit; activating it shows it.
Node BuildExitDialog(Node canvas);

} // namespace scenes
