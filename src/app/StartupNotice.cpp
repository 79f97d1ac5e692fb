#include "app/StartupNotice.h"

#include "engine/core/Format.h"
#include "foundation/data/Data.h"
#include "foundation/localization/Localization.h"

namespace app {

std::string StartupNotice::Text() const {
    using Kitebase::Localization::Localization;
    // Start-up switches to the same language, so doing it sooner changes nothing that the player sees.
    Localization::Initialize(Data::Language());
    return engine::Format(Localization::GetText(text), path);
}

} // namespace app
