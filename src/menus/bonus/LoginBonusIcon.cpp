/*
 * Fills one day's cell with its label, gift picture and amount, and switches its nodes so that one
 * look shows at a time; the coin part disappears once the day counts as received.
 */
#include "menus/bonus/LoginBonusIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LoginBonusIcon::Fill(std::string_view day, Sprite gift, int amount) const {
    view.dayText->SetText(day);
    view.giftImage->SetSprite(gift);
    view.numText->SetText(engine::Format("x{0}", amount));
}

void LoginBonusIcon::Show(Look look) const {
    view.object1.SetActive(look == Look::Waiting);
    view.object2.SetActive(look == Look::JustReceived);
    view.object3.SetActive(look == Look::Received);
    view.coinParent.SetActive(look != Look::Received);
}
