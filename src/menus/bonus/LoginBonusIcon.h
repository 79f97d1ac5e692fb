#pragma once

#include "engine/Prelude.h"

#include <string_view>

/// One day in the row of the login bonus.
class LoginBonusIcon final : public engine::Component {
public:
    struct View {
        /// The three looks: still to come, just received, and received on an earlier day.
        Node object1;
        Node object2;
        Node object3;
        Node coinParent;
        Ref<ui::Text> numText;
        Ref<ui::Image> giftImage;
        Ref<ui::Text> dayText;
    };

    enum class Look { Waiting, JustReceived, Received };

    explicit LoginBonusIcon(View view) : view(view) {}

    void Fill(std::string_view day, Sprite gift, int amount) const;
    void Show(Look look) const;

private:
    View view;
};
