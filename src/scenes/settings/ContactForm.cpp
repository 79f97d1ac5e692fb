/*
 * Builds the contact dialog on the given canvas and returns the action that opens it. The widgets
 * are made first and gathered in one view, the manager is added to the dialog's root with that
 * view, and the dropdown and the mail button are bound to the manager last, since there is nothing
 * to bind before it exists.
 */
#include "scenes/settings/ContactForm.h"

#include "menus/contact/ContactManager.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

using namespace widgets;

Action BuildContactForm(Node canvas) {
    constexpr int LongestAddress = 96;
    const DialogParts dialog = Dialog(canvas, {.title = text::ContactUs, .closeButton = true});

    ContactManager::View view{._titleText = dialog.title};
    Label(dialog.body, text::ContactTopic, style::Caption);
    view._dropdown = Dropdown(dialog.body);
    Label(dialog.body, text::ContactAddress, style::Caption);
    view._gmailInputField = InputField(dialog.body, LongestAddress);

    // The error has a line of its own, so that nothing jumps when it shows.
    const Node notes = Box(dialog.body, "Notes", {0, 72});
    const LabelStyle note{.size = 26, .color = theme::Mist, .align = engine::Align::Start, .oneLine = true};
    LabelStyle warning = note;
    warning.color = theme::Gold;
    // The insets halve the 72 units of the box: the example address keeps the upper 36 and the
    // error the lower 36.
    view._exampleMailAddressText = Fill(ValueLabel(notes, note), {.bottom = 36});
    view._errorText = Named(Fill(ValueLabel(notes, warning), {.top = 36}), "Error");
    view._descriptionText =
        ValueLabel(dialog.body, {.size = theme::SmallestText, .color = theme::Mist, .align = engine::Align::Start});

    const auto form = dialog.root.Add<ContactManager>(view);
    view._dropdown->onValueChanged.Add(Bind(form, &ContactManager::ChangeDropDown));
    Button(dialog.actions, text::WriteMail, Bind(form, &ContactManager::OpenMailer),
           {.tone = Tone::Coral, .icon = sprite::IconMail});
    return dialog.Opener();
}

} // namespace scenes
