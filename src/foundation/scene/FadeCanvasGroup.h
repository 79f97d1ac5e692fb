#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Group.h"
#include "foundation/scene/Fade.h"

#include <string_view>

namespace SceneChangeEffect {

/// Fades a whole group, whose first graphic covers the screen.
class FadeCanvasGroup final : public Fade {
public:
    /// The `Blueprint` resource whose root has this component.
    static constexpr std::string_view ResourcePath = "SceneChangeEffect/FadeCanvasGroup";

    struct View {
        Ref<ui::Group> image;
    };

    explicit FadeCanvasGroup(View view) : view(view) {}

private:
    void ShowAlpha(float alpha) override { view.image->alpha = alpha; }

    View view;
};

} // namespace SceneChangeEffect
