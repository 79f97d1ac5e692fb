/*
 * Builds the rating dialog with its row of stars and a second dialog that leads on to the contact
 * form. The controller is created first so that the rate button can be bound to it, and Connect
 * hands it both dialogs and the other parts once they stand.
 */
#include "scenes/settings/RatingPrompt.h"

#include "menus/rating/AppRateController.h"
#include "scenes/kit/Widgets.h"
#include "scenes/settings/ContactForm.h"

namespace scenes {
namespace {

using namespace widgets;

void BuildStar(Node root) {
    const Vec2 size(96);
    root.SetSize(size);
    const ButtonParts button = Pressable(root, "Star Button", size, {});
    Picture(button.face, sprite::StarEmpty, size);
    const Node lit = NodeOf(Named(Picture(button.face, sprite::StarGold, size), "Lit"));
    PopIn(lit);
    button.button->onClick.Add(Bind(root.Add<AppRateStar>({lit}), &AppRateStar::Select));
}

Ref<DialogOpenClose> BuildHelpDialog(Node canvas) {
    const DialogParts dialog = Dialog(canvas, {.title = text::RatingThanks});
    Label(dialog.body, text::RatingHelp);
    QuietButton(dialog.actions, text::Close, dialog.Closer());
    // Two actions hang on this button: opening the contact form, and the listener added here that
    // closes this dialog.
    Button(dialog.actions, text::ContactUs, BuildContactForm(canvas)).button->onClick.Add(dialog.Closer());
    return dialog.openClose;
}

} // namespace

Ref<AppRateController> BuildRatingPrompt(Node canvas) {
    const auto rating = canvas.AddChild("AppRateController").Add<AppRateController>();
    const DialogParts dialog = Dialog(canvas, {.title = text::RatingTitle});
    Label(dialog.body, text::RatingQuestion);
    const Node stars = Named(Row(dialog.body, 10), "Stars");
    // A single star is built here; the controller gets it together with the row that holds it.
    const Node star = engine::Blueprint{"Star", BuildStar}.Instantiate(stars);
    QuietButton(dialog.actions, text::NoThanks, dialog.Closer());
    const ButtonParts rate = PrimaryButton(dialog.actions, text::Rate, Bind(rating, &AppRateController::PushAppRate));
    rating->Connect({dialog.openClose, BuildHelpDialog(canvas), star.Get<AppRateStar>(), stars, rate.button});
    return rating;
}

} // namespace scenes
