#pragma once

#include "engine/Prelude.h"

/// One racket's row in the lottery's odds.
class GachaPercentNode final : public engine::Component {
public:
    GachaPercentNode(Ref<ui::Text> nameText, Ref<ui::Text> percentText)
        : nameText(nameText), percentText(percentText) {}

    Ref<ui::Text> nameText;
    Ref<ui::Text> percentText;
};
