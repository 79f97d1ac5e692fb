/*
 * Decides when the star prompt opens and where each rating leads. Init replaces the two thresholds
 * and the table of outcomes, which are shared by the whole run; AppRateOpenCheck tests the
 * player's numbers against them and opens the prompt. Each star then reports to ChangeStar, which
 * keeps the chosen index in the component, and PushAppRate looks that index up in the table.
 */
#include "menus/rating/AppRateController.h"

#include "engine/core/Strings.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/platform/StorePage.h"

namespace {

using AppRateType = AppRateController::AppRateType;

// The outcomes until Init replaces them: one star only closes the prompt, two or three open the
// help dialog, four or five the store page.
struct Table {
    std::vector<AppRateType> types{AppRateType::Close, AppRateType::OpenHelp, AppRateType::OpenHelp,
                                   AppRateType::OpenUrl, AppRateType::OpenUrl};
};

RunLocal<Table> table;

// A single entry that is not a number empties the whole list, which fails the size test in
// AppRateOpenCheck. The text "1,2,2,0,0" yields the same five outcomes as the default table.
std::vector<AppRateType> ParseTypes(std::string_view text) {
    std::vector<AppRateType> types;
    for (const std::string& part : engine::Split(text, ",")) {
        const std::optional<int> value = engine::ParseInt(part);
        if (!value) {
            return {};
        }
        types.push_back(static_cast<AppRateType>(*value));
    }
    return types;
}

} // namespace

std::vector<AppRateType>& AppRateController::AppRateTypes() {
    return table->types;
}

void AppRateController::Init(int needPlay, int needScore, std::string_view types) {
    *NeedPlay = needPlay;
    *NeedScore = needScore;
    AppRateTypes() = ParseTypes(types);
}

void AppRateController::AppRateOpenCheck(int play, std::int64_t score) {
    // Both thresholds start at -1, so the prompt stays off until Init has run.
    const bool switchedOn = *NeedPlay >= 0 && *NeedScore >= 0 && AppRateTypes().size() == StarCount;
    if (switchedOn && !Data::IsAppRated() && play >= *NeedPlay && score >= *NeedScore) {
        OpenAppRate();
    }
}

void AppRateController::ChangeStar(int index) {
    nowStarIndex = index;
    // The pool must exist by now, since value() throws on an empty optional; OpenAppRate creates
    // it before its own call.
    for (const Ref<AppRateStar>& star : objectPool.value().ActiveObjeList()) {
        star->ShowChoice(index);
    }
    view.appRateButton->SetInteractable(index >= 0);
}

void AppRateController::PushAppRate() const {
    if (nowStarIndex < 0 || nowStarIndex >= std::ssize(AppRateTypes())) {
        return;
    }
    view.appRateDialog->Close();
    const AppRateType type = AppRateTypes()[nowStarIndex];
    if (type == AppRateType::OpenHelp) {
        view.appRateHelpDialog->Open();
    } else if (type == AppRateType::OpenUrl) {
        OpenStorePage();
    }
}

void AppRateController::OpenAppRate() {
    view.star->GetNode().SetActive(false);
    if (!objectPool) {
        objectPool.emplace(view.star, view.content);
    }
    objectPool->Clear();
    for (int i = 0; i < StarCount; ++i) {
        // Each star needs its index before ChangeStar(-1) below, because ShowChoice compares
        // against it.
        objectPool->GetObject()->Initialize(i, this);
    }
    ChangeStar(-1);
    view.appRateDialog->Open();
    // Marked on opening, so a player who closes the prompt without choosing is not asked again.
    Data::SetIsAppRated(true);
}
