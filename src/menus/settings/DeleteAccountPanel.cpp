/*
 * Moves the player through the dialogs of an account deletion and sends the request.
 * ClickDeleteAccount starts RequestDeletion and returns at once; when the answer arrives, its
 * status is stored first and the dialogs change after that. OpenStatus shows a status the caller
 * already has, without asking the server.
 */
#include "menus/settings/DeleteAccountPanel.h"

#include "engine/core/Application.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "server/Url.h"
#include "server/api/MainController.h"

using Velloran::Api::Shared::User::AccountStatus;

namespace {

/// Nothing when the request fails.
Task<std::optional<AccountStatus>> AskServerToDelete() {
    try {
        const auto user = co_await MainController(Url::Main()).DeleteAccountRequest(Data::GenerateId());
        // An empty reply counts as a failure, just as an exception does.
        co_return user ? std::optional(user->account_status) : std::nullopt;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

} // namespace

void DeleteAccountPanel::Open() const {
    view.requestDialog->Open();
}

void DeleteAccountPanel::OpenStatus(AccountStatus status) const {
    if (status == AccountStatus::Deleted) {
        view.deletedDialog->Open();
    } else if (status == AccountStatus::RequestDelete) {
        view.waitDialog->Open();
    }
}

void DeleteAccountPanel::Close() const {
    // The dialog for a finished deletion is not in this list, so Close leaves it as it is.
    for (const auto& dialog : {view.requestDialog, view.checkDialog, view.completeDialog, view.waitDialog}) {
        dialog->Close();
    }
}

void DeleteAccountPanel::CloseCheck() const {
    view.checkDialog->Close();
}

void DeleteAccountPanel::ClickDeleteAccount() {
    RequestDeletion(this).Detach();
}

void DeleteAccountPanel::ClickQuit() const {
    engine::Application::Quit();
}

// Static, with the panel passed as a Ref, because the panel may be destroyed during the wait; it
// is tested before its dialogs are touched.
Task<> DeleteAccountPanel::RequestDeletion(Ref<DeleteAccountPanel> panel) {
    const std::optional<AccountStatus> status = co_await AskServerToDelete();
    // On failure the stored status and the open dialogs stay as they were.
    if (!status) {
        Log::Error("DeleteAccountPanel.ClickDeleteAccount 削除失敗");
        co_return;
    }
    Data::SetAccountStatus(*status);
    if (panel) {
        panel->view.requestDialog->Close();
        panel->CloseCheck();
        panel->view.completeDialog->Open();
    }
}
