#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/RenderTargets.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/passes/SceneIndex.h"

#include <vector>

namespace engine {

/// Draws what a camera sees: the opaque things from front to back, so that hidden pixels are never shaded, and then the
/// transparent ones from back to front.
class CameraPass {
public:
    explicit CameraPass(gl::Device& device) : device_(device), targets_(device) {}

    /// Frees what the frames before no longer need, and gets ready for a scene that is new.
    void BeginFrame();
    void Draw(const Camera& camera, const SceneIndex& scene);

private:
    struct Item {
        const SceneIndex::Drawable* drawable = nullptr;
        Mat4 localToWorld{1};
        bool transparent = true;
        /// Lower ones are drawn first.
        float rank = 0;
    };

    /// Loads the sprites of the scene's world, also of what is not active yet, so that none is decoded in mid-play.
    void Preload();
    void LookThrough(const Camera& camera, const Light* light);
    void Collect(const SceneIndex& scene, std::uint32_t layerMask);
    /// False when it is out of sight.
    bool Rank(const MeshRenderer& renderer, Item& item);
    void DrawItems(const gl::Surface& surface);

    void DrawItem(const MeshRenderer& renderer, const Item& item);
    void DrawItem(const SpriteRenderer& renderer, const Item& item);
    void DrawItem(const Trail& trail, const Item& item);
    void DrawItem(const Particles& particles, const Item& item);
    /// The corners are in the order of a UI quad's.
    void DrawSprite(const Sprite& sprite, const std::array<Vec3, 4>& corners, Color color);

    gl::Device& device_;
    gl::MeshCache meshes_;
    gl::TextureCache textures_;
    gl::RenderTargets targets_;
    int preloadedScene_ = -1;

    // Of the camera being drawn.
    Mat4 worldToClip_{1};
    Quat cameraRotation_{1, 0, 0, 0};
    gl::Lighting lighting_;
    std::vector<Item> items_;
};

} // namespace engine
