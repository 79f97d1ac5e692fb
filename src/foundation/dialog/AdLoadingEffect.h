#pragma once

#include "foundation/dialog/Spinner.h"

/// Spins an image for as long as it is shown.
class AdLoadingEffect final : public engine::Component {
public:
    struct View {
        Node loadingImage;
    };

    explicit AdLoadingEffect(View view) : view(view) {}

    void OnFrame() override { spinner.Turn(view.loadingImage, angle); }

    /// Degrees a step.
    float angle = Spinner::RotateAngle;

private:
    View view;
    Spinner spinner;
};
