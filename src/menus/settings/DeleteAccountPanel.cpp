#include "menus/settings/DeleteAccountPanel.h"

#include "engine/core/Application.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "server/Url.h"
#include "server/api/MainController.h"

using Velloran::Api::Shared::User::AccountStatus;

namespace {

void CloseIfShown(Ref<DialogOpenClose> dialog) {
    if (dialog->GetNode().IsActive()) {
        dialog->Close();
    }
}

/// Nothing when the request fails.
Task<std::optional<AccountStatus>> AskServerToDelete() {
    try {
        auto request = MainController(Url::Main()).DeleteAccountRequest(Data::GenerateId());
        const auto user = co_await request;
        if (user) {
            co_return user->account_status;
        }
    } catch (const engine::Failure&) {
        co_return std::nullopt;
    }
    co_return std::nullopt;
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
    for (const auto& dialog : {view.requestDialog, view.checkDialog, view.completeDialog, view.waitDialog}) {
        CloseIfShown(dialog);
    }
}

void DeleteAccountPanel::CloseCheck() const {
    CloseIfShown(view.checkDialog);
}

void DeleteAccountPanel::ClickDeleteAccount() {
    RequestDeletion(this).Detach();
}

void DeleteAccountPanel::ClickQuit() const {
    engine::Application::Quit();
}

Task<> DeleteAccountPanel::RequestDeletion(Ref<DeleteAccountPanel> panel) {
    const std::optional<AccountStatus> status = co_await AskServerToDelete();
    if (!status) {
        Log::Error("DeleteAccountPanel.ClickDeleteAccount 削除失敗");
        co_return;
    }
    Data::SetAccountStatus(*status);
    if (panel) {
        CloseIfShown(panel->view.requestDialog);
        panel->CloseCheck();
        panel->view.completeDialog->Open();
    }
}
