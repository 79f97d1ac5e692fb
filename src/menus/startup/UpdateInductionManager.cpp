/*
 * Finds the first server record whose version range covers the running app and shows it in one
 * kept dialog. CheckInduction selects the record, Open fills the dialog, and the buttons lead to
 * the store or close it. Status is shared for the whole run: closing sets it to Cancel, and later
 * checks read it before they show an optional prompt.
 */
#include "menus/startup/UpdateInductionManager.h"

#include "engine/core/Failure.h"
#include "engine/scene/KeptCopy.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Localization.h"
#include "foundation/platform/DottedVersion.h"
#include "foundation/platform/StorePage.h"
#include "server/wire/records/base/UpdateMpo.h"
#include "services/device/Device.h"

#include <algorithm>

namespace {

constexpr std::string_view InductionKey = "166";

/// Throws unless both are version numbers.
std::partial_ordering Compare(std::string_view left, std::string_view right) {
    // Both sides are checked before the comparison, so a malformed version ends in the catch of
    // CheckInduction and never yields an ordering.
    for (const std::string_view version : {left, right}) {
        if (!IsDottedVersion(version)) {
            throw engine::Failure(engine::Format("\"{0}\" is not a version number", version));
        }
    }
    return CompareDottedVersions(left, right);
}

// Both limits are inclusive: with min 1.2.0 and max 1.4.0, version 1.4.0 applies and 1.4.1 does
// not. An empty max narrows the record to exactly min, an empty min leaves the range open below,
// and a record with neither never applies.
bool Applies(const UpdateInductionManager::UpdateMpo& record, std::string_view running) {
    if (record.max_ver.empty()) {
        return !record.min_ver.empty() && std::is_eq(Compare(running, record.min_ver));
    }
    const bool withinMax = std::is_lteq(Compare(running, record.max_ver));
    const bool withinMin = record.min_ver.empty() || std::is_gteq(Compare(running, record.min_ver));
    return withinMin && withinMax;
}

} // namespace

Ref<UpdateInductionManager> UpdateInductionManager::Instance() {
    if (!*instance) {
        *instance = engine::KeptCopy(ResourcePath).Get<UpdateInductionManager>();
    }
    return *instance;
}

bool UpdateInductionManager::CheckInduction(const Records& records, Action cancelAction) try {
    if (!records) {
        return false;
    }
    const std::string running = engine::Use<services::Device>().AppVersion();
    const auto record = std::ranges::find_if(*records, [&](const UpdateMpo& rule) { return Applies(rule, running); });
    if (record == records->end() || (*Status == InductionStatus::Cancel && !record->force)) {
        return false;
    }
    Instance()->Open(&*record, std::move(cancelAction));
    *Status = record->force ? InductionStatus::ForceShow : InductionStatus::Show;
    return true;
} catch (const std::exception& error) {
    Log::Error("{0} {1} error: {2}", "UpdateInductionManager", "CheckInduction", error);
    return false;
}

void UpdateInductionManager::Open(const UpdateMpo* record, Action onCancel) {
    if (record == nullptr) {
        return;
    }
    if (record->force) {
        view.closeButton.SetActive(false);
    }
    view.inductionText->SetText(
        engine::Format(Kitebase::Localization::Localization::GetText(InductionKey), record->store_ver));
    cancelAction = std::move(onCancel);
    view.dialog.SetActive(true);
}

// The dialog stays open, so a player who comes back from the store without updating still faces
// the prompt.
void UpdateInductionManager::TapUpdateButton() {
    OpenStorePage();
}

void UpdateInductionManager::TapCloseButton() {
    view.dialog.SetActive(false);
    engine::Invoke(cancelAction);
    *Status = InductionStatus::Cancel;
}
