#pragma once

#include "engine/render/ImageEffect.h"

#include <array>

/// Blurs its camera's picture by halving it a few times and scaling it up again, step by step.
class Blur final : public engine::ImageEffect {
public:
    void Apply(engine::ImageOperations& images, engine::RenderImage source, engine::RenderImage output) override;

    /// How often the picture is halved. A fraction counts as a whole step.
    float _iteration = 1;

private:
    /// The halved pictures, largest first, while one is being blurred.
    std::array<engine::RenderImage, 30> _renderTextures{};
};
