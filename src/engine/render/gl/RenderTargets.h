#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Texture.h"

#include <optional>
#include <vector>

namespace engine::gl {

/// The images that image effects work with, kept from frame to frame for as long as they are asked for.
class RenderTargets final : public ImageOperations {
public:
    explicit RenderTargets(Device& device) : device_(device) {}

    /// An image with a depth buffer, for a camera to draw into.
    RenderImage AcquireForCamera(glm::ivec2 size);
    Surface SurfaceOf(RenderImage image) const;
    /// Passes the source through the effect into the output, over what is there if `blended`.
    void Apply(ImageEffect& effect, RenderImage source, const Surface& output, bool blended);
    /// Between frames: frees the images that the last frame did not use.
    void Trim();

    RenderImage AcquireTemporary(int width, int height) override;
    void Release(RenderImage image) override;
    void Copy(RenderImage from, RenderImage to) override;

private:
    /// An image's id is its texture's name, and the output has none.
    struct Target {
        Target(glm::ivec2 size, bool withDepth);

        Texture color;
        std::optional<Renderbuffer> depth;
        Framebuffer framebuffer;
        bool taken = false;
        bool usedThisFrame = false;
    };

    RenderImage Acquire(glm::ivec2 size, bool withDepth);

    Device& device_;
    std::vector<Target> targets_;
    Surface output_;
    bool outputIsBlended_ = false;
};

} // namespace engine::gl
