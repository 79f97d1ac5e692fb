/*
 * Shows one present and claims it on a click. `Fill` must come first, then one of the two show
 * methods picks the look. A claim runs as a detached task that can outlast the row, so it works on
 * copies of the ids and on references that it tests before use.
 */
#include "menus/present/GiftIndex.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "menus/present/GiftWinodw.h"
#include "server/Url.h"
#include "server/api/PresentController.h"

namespace {

constexpr Color ClaimedTint{0.5F, 0.5F, 0.5F, 1};

/// What the server hands over is credited, whatever has become of the row and its window by then.
Task<> Claim(int presentId, int itemId, int count, Node row, Ref<GiftWinodw> window) {
    // The credit waits for the reply: if this throws, nothing is credited and the row stays in
    // place.
    co_await PresentController(Url::Main()).GetPresent(Data::GenerateId(), presentId);
    GiftWinodw::GetItem(itemId, count);
    if (row) {
        row.SetActive(false);
        row.Destroy();
    }
    if (window) {
        window->GetList();
    }
}

} // namespace

void GiftIndex::Fill(Ref<GiftWinodw> window, const Velloran::Api::Shared::Present::PresentMpo& present) {
    giftWindow = window;
    id = present.id;
    presentType = elementId = present.item_id;
    elementVolume = present.count;
    view.textLabel->SetText(present.description);
    // Both labels get the start time here; the show method called next blanks the one that does
    // not apply.
    view.insertTimeLabel->SetText(present.start.ToString());
    view.getTimeLabel->SetText(present.start.ToString());
    view.getCountLabel->SetText(std::to_string(present.count));
    ShowIcon();
}

void GiftIndex::ShowAsWaiting(bool claimable) const {
    view.getTimeLabel->SetText("");
    // A present whose icon has no sprite gets no button, even if its kind can be claimed.
    view.getButton.SetActive(claimable && view.icon->GetSprite());
}

void GiftIndex::ShowAsReceived() {
    view.insertTimeLabel->SetText("");
    Hide();
}

void GiftIndex::OnClick() {
    if (!getFlag) {
        // Sets `getFlag` before the request goes out, so a second click cannot claim the present
        // twice.
        Hide();
        Claim(id, presentType, elementVolume, GetNode(), giftWindow).Detach();
    }
}

void GiftIndex::Hide() {
    getFlag = true;
    view.icon->SetColor(ClaimedTint);
    view.background->SetColor(ClaimedTint);
    if (view.getButton) {
        // With the button gone `CanBeClaimed` turns false, so the row no longer lights the
        // window's badges.
        view.getButton.Destroy();
    }
}

void GiftIndex::ShowIcon() const {
    // With 3 sprites, id 3 takes index 2, while 0 and 4 change nothing. Before `Fill` the id is 0,
    // so the calls from each frame are harmless.
    if (elementId >= 1 && elementId <= std::ssize(view.presentSpriteList)) {
        view.icon->SetSprite(view.presentSpriteList[static_cast<std::size_t>(elementId - 1)]);
    }
}
