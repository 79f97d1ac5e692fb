#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An image that the renderer owns.
struct RenderImage {
    int id = 0;
    int width = 0;
    int height = 0;
};

/// What an image effect can do with images.
class ImageOperations {
public:
    virtual RenderImage AcquireTemporary(int width, int height) = 0;
    virtual void Release(RenderImage image) = 0;
    /// Scales smoothly.
    virtual void Copy(RenderImage from, RenderImage to) = 0;

protected:
    ~ImageOperations() = default;
};

/// While it is enabled, the camera on the same node draws into an image, and this turns that into what is shown.
class ImageEffect : public Component {
public:
    /// The output can only be copied to.
    virtual void Apply(ImageOperations& images, RenderImage source, RenderImage output) = 0;
};

} // namespace engine
