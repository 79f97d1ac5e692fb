/*
 * Changes the stored settings and redraws the panel from them. Every handler writes to Data first
 * and then calls Show, which reads the stored values back, so the panel keeps no copy of its own.
 * Sound and language also have to be applied to the running game.
 */
#include "menus/settings/SettingManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/localization/FontManager.h"
#include "foundation/localization/Localization.h"
#include "foundation/sound/SoundManager.h"

using Kitebase::Localization::Localization;
using Kitebase::Sound::SoundManager;

namespace {

constexpr std::string_view LanguageNameKey = "147";

// Turns 1 into 0 and any other value into 1, in line with Show, which counts only 1 as on.
int Flipped(int setting) {
    return setting == 1 ? 0 : 1;
}

} // namespace

void SettingManager::SECheck() {
    Data::SetConfigSE(Flipped(Data::ConfigSE()));
    Show();
    // The new setting must be stored before this call, which takes no argument to tell it what
    // changed.
    SoundManager::RestoreMutes();
}

void SettingManager::BGMCheck() {
    Data::SetConfigBGM(Flipped(Data::ConfigBGM()));
    Show();
    SoundManager::RestoreMutes();
}

void SettingManager::NotificationCheck() {
    Data::SetNotification(!Data::Notification());
    Show();
}

void SettingManager::LanguageChenge() {
    Data::SetLanguage(Data::Language() == Language::Japanese ? Language::English : Language::Japanese);
    // Has to come before Show, which fetches the language name through Localization.
    Localization::Initialize(Data::Language());
    Show();
    if (const Ref<FontManager> fonts = FontManager::Incetance()) {
        fonts->ForceChangeAllFont();
    }
}

void SettingManager::Show() const {
    view.seCheck.SetActive(Data::ConfigSE() == 1);
    view.bgmCheck.SetActive(Data::ConfigBGM() == 1);
    view.languageText->SetText(Localization::GetText(LanguageNameKey));
    // The language's number is the index, and at() throws if it is outside the two sprites.
    view.languageIcon->SetSprite(view.languageSprites.at(static_cast<std::size_t>(Data::Language())));
    if (view.notificationCheck) {
        view.notificationCheck.SetActive(Data::Notification());
    }
    if (view.deleteAccountButton) {
        view.deleteAccountButton.SetActive(Data::IsRegistered());
    }
}
