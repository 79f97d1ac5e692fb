#pragma once

#include "engine/Prelude.h"
#include "foundation/data/AccountStatus.h"

class DialogOpenClose;

/// Asks twice before it has the server delete the account, and tells the player how the deletion stands.
class DeleteAccountPanel final : public engine::Component {
public:
    struct View {
        Ref<DialogOpenClose> requestDialog;
        Ref<DialogOpenClose> checkDialog;
        Ref<DialogOpenClose> completeDialog;
        Ref<DialogOpenClose> waitDialog;
        Ref<DialogOpenClose> deletedDialog;
    };

    explicit DeleteAccountPanel(View view) : view(view) {}

    void Open() const;
    /// Shows the dialog for a pending or a finished deletion, and nothing for any other status.
    void OpenStatus(Velloran::Api::Shared::User::AccountStatus status) const;
    void Close() const;
    void CloseCheck() const;

    /// The status that the server answers is stored even if the panel is gone by then.
    void ClickDeleteAccount();
    void ClickQuit() const;

private:
    static Task<> RequestDeletion(Ref<DeleteAccountPanel> panel);

    View view;
};
