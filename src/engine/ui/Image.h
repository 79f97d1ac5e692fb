#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A sprite stretched over the rectangle, in nine slices if it has a border; without a sprite, a plain rectangle.
/// Borders shrink evenly, keeping their shape, when the rectangle is too small for them.
class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color color = Color::White);

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    /// The fraction of the width that is filled, from the left. A sliced sprite keeps its rounded end.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// Gives the node the sprite's natural size.
    void SetNativeSize();

private:
    void BuildMesh(std::vector<Quad>& quads) override;

    Sprite sprite_;
    float fillAmount_ = 1;
};

} // namespace engine::ui
