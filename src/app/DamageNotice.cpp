#include "app/DamageNotice.h"

#include "engine/core/Format.h"
#include "foundation/data/Data.h"
#include "foundation/localization/Localization.h"
#include "scenes/Texts.h"

namespace app::DamageNotice {
namespace {

using Kitebase::Localization::Localization;

std::string InPlayersLanguage(scenes::TextKey text, const std::string& path) {
    // Start-up switches to the same language, so doing it sooner changes nothing that the player sees.
    Localization::Initialize(Data::Language());
    return engine::Format(Localization::GetText(text), path);
}

} // namespace

std::string Save(const std::string& keptAs) {
    return InPlayersLanguage(text::DamagedSave, keptAs);
}

std::string Server(const std::string& keptAs) {
    return InPlayersLanguage(text::DamagedServerData, keptAs);
}

std::string ServerOffline(const std::string& folder) {
    return InPlayersLanguage(text::ServerOffline, folder);
}

std::string ServerHeld(const std::string& folder) {
    return InPlayersLanguage(text::ServerHeld, folder);
}

} // namespace app::DamageNotice
