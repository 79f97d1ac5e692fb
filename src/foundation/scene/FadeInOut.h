#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Image.h"
#include "foundation/scene/Fade.h"

namespace SceneChangeEffect {

/// Fades the colour of one image that covers the screen.
class FadeInOut final : public Fade {
public:
    struct View {
        Ref<ui::Image> image;
    };

    explicit FadeInOut(View view) : view(view) {}

private:
    void ShowAlpha(float alpha) override { view.image->SetColor(view.image->GetColor().WithAlpha(alpha)); }

    View view;
};

} // namespace SceneChangeEffect
