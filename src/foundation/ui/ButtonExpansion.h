#pragma once

#include "engine/ui/Graphic.h"

/// Draws nothing but takes hits: as a button's child, it widens the area that presses the button.
class ButtonExpansion final : public engine::ui::Graphic {
public:
    ButtonExpansion() { takesHits = true; }

protected:
    void BuildMesh(std::vector<engine::ui::Quad>& /*quads*/) override {}
};
