#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

/// A screen for trying sprites on a plane at different sizes.
class PlaneDebug final : public engine::Component {
public:
    struct View {
        Ref<engine::SpriteRenderer> plane;
        /// One for each option of the drop-down.
        std::vector<Sprite> planesprite;
        Ref<ui::Slider> slider;
        Ref<ui::Text> text;
    };

    explicit PlaneDebug(View view) : view(std::move(view)) {}

    void PlaneChenge(Ref<ui::Dropdown> dropdown) const;
    void PlaneSizeChenge(Ref<ui::Slider> slider) const;
    static void Title();

    void OnStart() override;

private:
    View view;
};
