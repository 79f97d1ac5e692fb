#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace Velloran::Api::Shared::Present {
struct PresentMpo;
} // namespace Velloran::Api::Shared::Present

class GiftWinodw;

/// One row of the present box.
class GiftIndex final : public engine::Component {
public:
    struct View {
        Ref<ui::Text> textLabel;
        /// A waiting present shows the first of these times, and a received one the second.
        Ref<ui::Text> insertTimeLabel;
        Ref<ui::Text> getTimeLabel;
        Ref<ui::Text> getCountLabel;
        Ref<ui::Image> icon;
        Ref<ui::Image> background;
        Node getButton;
        /// By item id less one. Any other item keeps the icon that the row was built with.
        std::vector<Sprite> presentSpriteList;
    };

    explicit GiftIndex(View view) : view(std::move(view)) {}

    void Fill(Ref<GiftWinodw> window, const Velloran::Api::Shared::Present::PresentMpo& present);
    /// After `Fill`, one of these two.
    void ShowAsWaiting(bool claimable) const;
    void ShowAsReceived();

    bool CanBeClaimed() const { return !getFlag && view.getButton && view.getButton.IsActive(); }
    /// Claims the present. If the server does not hand it over, the row stays grey until the list is loaded again.
    void OnClick();
    /// Greys the row out and takes its button away.
    void Hide();

    void OnStart() override { ShowIcon(); }
    void OnFrame() override { ShowIcon(); }

    bool isPending = false;

private:
    void ShowIcon() const;

    View view;
    int id = 0;
    /// Both are the item id.
    int presentType = 0;
    int elementId = 0;
    int elementVolume = 0;
    bool getFlag = false;
    Ref<GiftWinodw> giftWindow;
};
