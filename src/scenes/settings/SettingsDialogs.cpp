/*
 * Builds the settings dialog, the chain of account deletion dialogs and the dialog for quitting.
 * Each group has a component that its buttons call, and that component is given the nodes, labels
 * or dialogs it works on. In the settings and the quit dialog the component comes first, because
 * rows and buttons bind to it while they are made, and its parts follow through Connect. The
 * deletion panel works the other way: its five dialogs exist before it, and their buttons are
 * added afterwards.
 */
#include "scenes/settings/SettingsDialogs.h"

#include "foundation/data/Country.h"
#include "menus/settings/DeleteAccountPanel.h"
#include "menus/settings/ExitDialog.h"
#include "menus/settings/SettingManager.h"
#include "scenes/kit/Widgets.h"
#include "scenes/settings/ContactForm.h"

namespace scenes {
namespace {

using namespace widgets;

// The country's number is the index of its flag, so the sprite table must keep the order of the
// enum. The access with at checks the range.
Sprite FlagOf(Country country) {
    return sprite::Flags.at(static_cast<std::size_t>(country));
}

// Makes all five dialogs up front and passes their open and close handles to the panel. The steps
// run from the request through the check to one of the later messages.
Ref<DeleteAccountPanel> BuildDeleteAccountPanel(Node canvas) {
    const auto request = MessageDialog(canvas, {.title = text::DeleteAccount}, {sprite::IconTrash, theme::Mist},
                                       text::DeleteAccountAbout);
    const auto check = MessageDialog(canvas, {.title = text::AreYouSure}, {sprite::IconWarning, theme::Gold},
                                     text::DeleteAccountWarning);
    const auto complete =
        MessageDialog(canvas, {.title = text::RequestSent}, {sprite::IconCheck, theme::Mint}, text::DeletionRequested);
    const auto wait = MessageDialog(canvas, {.title = text::DeletionPendingTitle, .canCloseBack = false},
                                    {sprite::IconClock, theme::Mist}, text::DeletionPending);
    const auto deleted = MessageDialog(canvas, {.title = text::AccountDeletedTitle, .canCloseBack = false},
                                       {sprite::IconProfile, theme::Mist}, text::AccountDeleted);
    const auto panel = canvas.AddChild("DeleteAccountPanel")
                           .Add<DeleteAccountPanel>({request.openClose, check.openClose, complete.openClose,
                                                     wait.openClose, deleted.openClose});

    QuietButton(request.actions, text::Cancel, Bind(panel, &DeleteAccountPanel::Close));
    // This step bypasses the panel and opens the check directly; the panel is called when the
    // deletion is confirmed there.
    Button(request.actions, text::Proceed, check.Opener());
    // The other way round, so that a double tap on the way here cancels instead of deleting.
    PrimaryButton(check.actions, text::Delete, Bind(panel, &DeleteAccountPanel::ClickDeleteAccount));
    QuietButton(check.actions, text::Cancel, Bind(panel, &DeleteAccountPanel::CloseCheck));
    QuietButton(complete.actions, text::Close, Bind(panel, &DeleteAccountPanel::Close));
    // The list copies the parts, but the copies still name the same dialogs. The completed dialog
    // already has a close button and gets this as its second, while the waiting and deleted ones
    // have quitting as their one button.
    for (const DialogParts& last : {complete, wait, deleted}) {
        Button(last.actions, text::QuitGame, Bind(panel, &DeleteAccountPanel::ClickQuit));
    }
    return panel;
}

} // namespace

SettingsDialogs BuildSettingsDialogs(Node canvas, Action changeLanguage) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Settings, .closeButton = true});
    // The contact form and the deletion dialogs are built before the rows below, which need an
    // action or a target to bind.
    const Action openContactForm = BuildContactForm(canvas);
    const Ref<DeleteAccountPanel> deletion = BuildDeleteAccountPanel(canvas);
    const auto settings = dialog.root.Add<SettingManager>();

    // Position 0 is the Japanese flag and position 1 the American one. The icon further down
    // starts with position 0.
    SettingManager::View view{.languageSprites = {FlagOf(Country::Japan), FlagOf(Country::America)}};
    view.bgmCheck =
        CheckRow(dialog.body, text::Music, sprite::IconMusic, Bind(settings, &SettingManager::BGMCheck)).mark;
    view.seCheck =
        CheckRow(dialog.body, text::SoundEffects, sprite::IconSound, Bind(settings, &SettingManager::SECheck)).mark;
    view.notificationCheck =
        CheckRow(dialog.body, text::Reminders, sprite::IconBell, Bind(settings, &SettingManager::NotificationCheck))
            .mark;

    // The action is moved into the row, so the parameter must not be used after this.
    const Node language =
        MenuRow(dialog.body, text::LanguageSetting, sprite::IconGlobe, std::move(changeLanguage)).face;
    view.languageText = ValueLabel(language, {.color = theme::Gold, .oneLine = true});
    view.languageIcon = Picture(language, view.languageSprites[0], {60, 40});

    // Returns the row's root, so that a caller can keep the whole row and not just its face. The
    // deletion row is kept that way for the manager; the contact row's result is dropped.
    const auto linkRow = [&](TextKey caption, Sprite icon, Action action) {
        const ButtonParts row = MenuRow(dialog.body, caption, icon, std::move(action));
        Picture(row.face, sprite::IconChevronRight, Vec2(40), theme::Mist);
        return row.root;
    };
    linkRow(text::ContactUs, sprite::IconMail, openContactForm);
    view.deleteAccountButton =
        linkRow(text::DeleteAccount, sprite::IconTrash, Bind(deletion, &DeleteAccountPanel::Open));
    // The rows do all the work and no button is put here, so the empty strip is hidden.
    Hidden(dialog.actions);

    // Every field set above has to be in the view by now, because this is the one place where it
    // is handed over.
    settings->Connect(view);
    return {settings, deletion, dialog.Opener()};
}

// Returns the dialog's root and not an opener, unlike the settings.
Node BuildExitDialog(Node canvas) {
    const DialogParts dialog = Dialog(canvas, {.title = text::QuitGame, .width = 500});
    const auto exit = dialog.root.Add<ExitDialog>();
    Label(dialog.body, text::QuitQuestion);

    // The dialog places these buttons itself.
    const Node buttons = Box(dialog.actions, "Buttons", {0, theme::ButtonHeight});
    const ButtonParts stay = QuietButton(buttons, text::No, dialog.Closer());
    const ButtonParts quit = PrimaryButton(buttons, text::Yes, Bind(exit, &ExitDialog::GameEscape));
    // The link starts without a caption; its label goes to the component below along with its
    // root.
    const ButtonParts link =
        Button(buttons, {}, Bind(exit, &ExitDialog::UrlButtonOpen), {.textSize = theme::SmallestText});
    Sized(Named(link, "Link"), {124, 0});
    Fill(link.label, {.left = 6, .right = 6, .bottom = 8});
    exit->Connect({stay.root, quit.root, link.root, link.label});
    return dialog.root;
}

} // namespace scenes
