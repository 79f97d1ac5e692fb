/*
 * Prepares the quit dialog each time it is enabled. OnEnable copies the stored link settings into
 * the run's shared values, PickLink narrows them down to one random entry, and LayOutButtons
 * places the buttons to match. UrlButtonOpen later opens the address that was picked.
 */
#include "menus/settings/ExitDialog.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/utility/TransformExtensions.h"
#include "services/device/Device.h"

namespace {

// "A●B" gives two entries, and an empty text gives none.
std::vector<std::string> Entries(const std::string& list) {
    return list.empty() ? std::vector<std::string>() : engine::Split(list, "●");
}

// The stored text spells a line break as a backslash followed by the letter n; these two
// characters become a real one.
std::string WithLineBreaks(std::string_view text) {
    return engine::ReplaceAll(text, "\\n", "\n");
}

} // namespace

void ExitDialog::UrlButtonOpen() const {
    if (!ServerButtonUrlString->empty()) {
        engine::Use<services::Device>().OpenUrl(*ServerButtonUrlString);
    }
}

void ExitDialog::GameEscape() const {
    engine::Application::Quit();
}

void ExitDialog::OnEnable() {
    *ServerUrlButtonUse = ServerSave::ServerUrlButtonUse2();
    *ServerButtonUrlString = ServerSave::ServerButtonUrlString2();
    // PickLink reads the whole list of addresses from ServerButtonUrlString and then overwrites it
    // with the one it picked. The list therefore has to be copied in again before each call, or
    // the next pick would have a single address to choose from.
    const bool picked = PickLink();
    LayOutButtons(*ServerUrlButtonUse == 1 && picked && !ServerButtonTitleString->empty());
}

bool ExitDialog::PickLink() {
    const std::vector<std::string> titles = Entries(ServerSave::ServerButtonTitleString2());
    const std::vector<std::string> englishTitles = Entries(ServerSave::ServerButtonTitleStringEN2());
    const std::vector<std::string> urls = Entries(*ServerButtonUrlString);
    // One index is used for all three lists, so they must be of equal length.
    if (urls.empty() || titles.size() != urls.size() || englishTitles.size() != urls.size()) {
        return false;
    }
    const int index = engine::Random::Range(0, static_cast<int>(urls.size()));
    *ServerButtonTitleString = WithLineBreaks(titles[index]);
    *ServerButtonTitleStringEN = WithLineBreaks(englishTitles[index]);
    *ServerButtonUrlString =
        WithLineBreaks(engine::ReplaceAll(engine::ReplaceAll(urls[index], "\\r\\n", ""), "\r\n", ""));
    return true;
}

void ExitDialog::LayOutButtons(bool withLink) const {
    // The side is the sign of the x position: with a link the buttons go to -130 and 130 at width
    // 115, without one to -90 and 90 at width 145.
    for (const auto& [button, side] : {std::pair(view.leftButton, -1.0F), std::pair(view.rightButton, 1.0F)}) {
        TransformExtensions::SetLocalPositionX(button, side * (withLink ? SideUsePosition : SideNormalPosition));
        TransformExtensions::SetSizeDeltaX(button, withLink ? SideUseSize : SideNormalSize);
    }
    view.linkButton.SetActive(withLink);
    view.linkText->SetText(Data::Language() == Language::Japanese ? *ServerButtonTitleString
                                                                  : *ServerButtonTitleStringEN);
}
