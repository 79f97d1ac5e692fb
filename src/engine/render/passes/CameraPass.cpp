/*
 * Draws what a camera sees of the scene, into the window or through an image effect. `BeginFrame`
 * tidies the caches, and `Draw` then runs once for a camera: `LookThrough` stores its matrix and
 * light, `Collect` picks and sorts the visible items, and `DrawItems` sends them to the device.
 * The later steps read what the earlier ones stored in members, so their order matters. Meshes
 * become draw calls of their own, while sprites, trails and particles are gathered as loose
 * polygons.
 */
#include "engine/render/passes/CameraPass.h"

#include "engine/core/Application.h"
#include "engine/render/passes/PixelGrid.h"
#include "engine/scene/Scene.h"

#include <tuple>

namespace engine {
namespace {

using Depth = gl::Paint::Depth;
using Faces = gl::Paint::Faces;

gl::Surface WindowAreaOf(const Camera& camera) {
    const Rect area = PixelGrid::Snap(camera.PixelRect());
    return {.origin = area.Min(), .size = area.Size()};
}

ImageEffect* LiveEffectOf(const Camera& camera) {
    ImageEffect* effect = camera.GetNode().Get<ImageEffect>().Get();
    return effect != nullptr && effect->IsLive() ? effect : nullptr;
}

/// Whether a box lies wholly beyond one of the planes that bound the view.
bool IsOutOfSight(const Mat4& localToClip, Vec3 center, Vec3 halfSize) {
    // A point is in view while its clip x, y and z lie between -w and w, so the sums and
    // differences of these rows are the six planes.
    const Mat4 rows = glm::transpose(localToClip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Measures the corner that reaches furthest inward. A centre at -3 with a reach of 2
            // gives -1, so the whole box is outside. A box near a corner of the view may pass
            // unseen, which costs just a draw call.
            if (glm::dot(plane, Vec4(center, 1)) + glm::dot(glm::abs(Vec3(plane)), halfSize) < 0) {
                return true;
            }
        }
    }
    return false;
}

Faces FacesOf(const Material& material, const Mat4& localToWorld) {
    if (material.twoSided) {
        return Faces::Both;
    }
    // Mirroring turns the winding round: a scale of (-1, 1, 1) has determinant -1.
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    return mirrored ? Faces::Anticlockwise : Faces::Clockwise;
}

} // namespace

void CameraPass::BeginFrame() {
    // Has to precede any `Find` of this frame, which might otherwise meet a dead mesh's entry
    // under a new mesh's address.
    meshes_.DropExpired();
    targets_.Trim();
    const bool sceneIsNew = std::exchange(preloadedScene_, Scene::ActiveIndex()) != Scene::ActiveIndex();
    // Before trimming too, which then spares what is waiting to be shown.
    if (sceneIsNew || textures_.IsOverBudget()) {
        // Looking a texture up stamps it with the frame that `Trim` is about to compare with, and
        // that is what spares it.
        Preload();
    }
    textures_.Trim();
}

void CameraPass::Preload() {
    Scene::Visit([this](Node node) {
        if (const auto renderer = node.Get<SpriteRenderer>()) {
            textures_.Find(renderer->sprite.path);
        }
        // Particles under a canvas are left out here. Textures of meshes are not preloaded either,
        // but load when first drawn.
        if (const auto particles = node.Get<Particles>(); particles && !node.GetInParents<ui::Canvas>()) {
            textures_.Find(particles->GetSprite().path);
        }
    });
}

void CameraPass::Draw(const Camera& camera, const SceneIndex& scene) {
    const gl::Surface area = WindowAreaOf(camera);
    if (area.size.x <= 0 || area.size.y <= 0) {
        return;
    }
    // Comes before `Collect`, which ranks and culls with the matrix stored here.
    LookThrough(camera, scene.light);
    Collect(scene, camera.layerMask);

    if (ImageEffect* effect = LiveEffectOf(camera)) {
        const RenderImage image = targets_.AcquireForCamera(area.size);
        device_.Begin(targets_.SurfaceOf(image));
        // Without a background the image starts out transparent, and `Apply` blends it over what
        // the window already shows.
        device_.Clear(camera.background.value_or(Color::Clear));
        DrawItems(targets_.SurfaceOf(image));
        targets_.Apply(*effect, image, area, !camera.background);
        return;
    }

    device_.Begin(area);
    // Clearing hits the whole window, so a camera that fills less of it paints a rectangle
    // instead. That needs the identity matrix, which `Begin` has just set by default.
    if (camera.background && area.size == Screen::Size()) {
        device_.Clear(*camera.background);
    } else if (camera.background) {
        device_.Cover({}, *camera.background);
    }
    // Lets this camera draw over earlier ones whatever their depth. Right after `Clear` it does
    // nothing.
    device_.ClearDepth();
    DrawItems(area);
}

void CameraPass::LookThrough(const Camera& camera, const Light* light) {
    static const Light Default;
    const Light& source = light != nullptr ? *light : Default;
    // The shader wants the way to the light, the opposite of the way it shines.
    lighting_ = {-glm::normalize(source.direction), source.color, source.ambient, camera.GetNode().Position()};
    worldToClip_ = camera.WorldToClip();
    cameraRotation_ = camera.GetNode().Rotation();
}

void CameraPass::Collect(const SceneIndex& scene, std::uint32_t layerMask) {
    items_.clear();
    items_.reserve(scene.drawables.capacity());
    for (const SceneIndex::Drawable& drawable : scene.drawables) {
        if ((layerMask >> drawable.node.Layer() & 1U) == 0) {
            continue;
        }
        Item item{&drawable, drawable.node.LocalToWorld()};
        if (drawable.offset != nullptr) {
            item.localToWorld[3] += Vec4(drawable.offset->DrawOffset(), 0);
        }
        // With a perspective camera w grows with distance, so the negated value puts far things
        // first: -10 comes before -3. `Rank` replaces it for meshes.
        item.rank = -(worldToClip_ * item.localToWorld[3]).w;
        const auto* mesh = std::get_if<const MeshRenderer*>(&drawable.component);
        // A rank that is not a number would break the order that sorting relies on.
        if ((mesh == nullptr || Rank(**mesh, item)) && std::isfinite(item.rank)) {
            items_.push_back(item);
        }
    }
    // Opaque meshes come before transparent ones. Equal ranks fall back on the place in the
    // scene's list, so ties have a definite order.
    std::ranges::sort(items_, {},
                      [](const Item& item) { return std::tie(item.transparent, item.rank, item.drawable); });
}

// Sets the item's order and tells whether the mesh is to be drawn at all. Even a mesh out of sight
// gets its buffers here, because its box is needed for the test.
bool CameraPass::Rank(const MeshRenderer& renderer, Item& item) {
    if (!renderer.mesh || renderer.material.color.a <= 0) {
        return false;
    }
    const gl::MeshCache::Entry& mesh = meshes_.Find(renderer.mesh);
    const Mat4 localToClip = worldToClip_ * item.localToWorld;
    // This row alone yields w, the depth used for ranking.
    const Vec4 toDepth = glm::transpose(localToClip)[3];
    const float middle = glm::dot(toDepth, Vec4(mesh.center, 1));
    // Going by its far end puts a floor after all that stands on it.
    const float farEnd = middle + glm::dot(glm::abs(Vec3(toDepth)), mesh.halfSize);

    item.transparent = renderer.material.transparent || renderer.material.color.a < 1;
    // Opaque meshes go near to far, so that hidden pixels fail the depth test early. A floor at 10
    // reaching 8 further ranks 18, after a box on it with 10 + 1 = 11. Transparent ones go far to
    // near, for blending.
    item.rank = item.transparent ? -middle : farEnd;
    return !IsOutOfSight(localToClip, mesh.center, mesh.halfSize);
}

void CameraPass::DrawItems(const gl::Surface& surface) {
    // The surface begins again, now with the camera's matrix for the loose polygons.
    device_.Begin(surface, worldToClip_);
    for (const Item& item : items_) {
        std::visit([&](const auto* component) { DrawItem(*component, item); }, item.drawable->component);
    }
    device_.Flush();
}

void CameraPass::DrawItem(const MeshRenderer& renderer, const Item& item) {
    const Material& material = renderer.material;
    // Transparent surfaces are hidden by opaque ones but write no depth, so they do not cut holes
    // into each other.
    const gl::Paint paint{.texture = textures_.Find(material.texture),
                          .blended = item.transparent,
                          .depth = item.transparent ? Depth::Test : Depth::TestAndWrite,
                          .faces = FacesOf(material, item.localToWorld)};
    const gl::Shading shading{.localToClip = worldToClip_ * item.localToWorld,
                              .color = material.color,
                              .lighting = material.lit ? &lighting_ : nullptr,
                              .localToWorld = item.localToWorld,
                              .gloss = material.gloss,
                              .twoSided = material.twoSided};
    device_.Draw(meshes_.Find(renderer.mesh).geometry, paint, shading);
}

// A size of (4, 2) puts the corners at x = -2 and 2, y = -1 and 1. They go lower left, upper left,
// upper right, lower right, as `DrawSprite` expects.
void CameraPass::DrawItem(const SpriteRenderer& renderer, const Item& item) {
    const auto corner = [&](float x, float y) {
        return Vec3(item.localToWorld * Vec4(Vec2(x, y) * renderer.size / 2.0F, 0, 1));
    };
    DrawSprite(renderer.sprite, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, renderer.color);
}

void CameraPass::DrawItem(const Trail& trail, const Item& /*item*/) {
    const auto points = trail.Points();
    // The first point's age is the divisor below, so it must be above zero.
    if (points.size() < 2 || points.front().age <= 0) {
        return;
    }
    // Over the points that there are, so that a young trail ends in a tip too.
    const float span = points.front().age;
    std::array<Mesh::Vertex, 4> segment;
    Vec3 across{0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        // Runs from the previous point to the next one. At either end the point itself stands in
        // for the missing neighbour.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Square to both the path and the line of sight, so the ribbon's flat side faces the eye.
        // Where it vanishes, the last direction is kept.
        const Vec3 normal = glm::cross(heading, lighting_.eye - position);
        if (glm::length(normal) > 0) {
            // Keeping to the same side stops the ribbon from twisting at a bounce.
            across = glm::normalize(glm::dot(normal, across) < 0 ? -normal : normal);
        }
        const float along = points[i].age / span;
        // With a width of 0.4, a point halfway along reaches 0.1 to each side, and one at the far
        // end reaches 0.
        const Vec3 reach = across * (trail.width / 2 * (1 - along));
        const Color color = trail.gradient.Evaluate(along);
        // The last two corners become the first two in swapped order, so the four run round the
        // outline without crossing.
        segment = {segment[3], segment[2], Mesh::Vertex{.position = position + reach, .color = color},
                   Mesh::Vertex{.position = position - reach, .color = color}};
        // The first point has no predecessor and just supplies the starting edge.
        if (i > 0) {
            device_.Add({.blended = true, .depth = Depth::Test}, segment);
        }
    }
}

void CameraPass::DrawItem(const Particles& particles, const Item& item) {
    // Read off the x axis, so the scale is taken to be the same along the others.
    const float scale = glm::length(Vec3(item.localToWorld[0]));
    for (const Particles::Particle& particle : particles.Alive()) {
        const Vec3 center = item.localToWorld * Vec4(particle.position, 1);
        std::array<Vec3, 4> corners;
        // Corners turn with the camera and not with the node, so particles face the viewer.
        std::ranges::transform(particles.CornersOf(particle), corners.begin(),
                               [&](Vec2 corner) { return center + cameraRotation_ * Vec3(corner * scale, 0); });
        DrawSprite(particles.GetSprite(), corners, particles.ColorOf(particle));
    }
}

void CameraPass::DrawSprite(const Sprite& sprite, const std::array<Vec3, 4>& corners, Color color) {
    // Leaves before the lookup, so an invisible sprite neither loads its texture nor keeps it in
    // use.
    if (color.a <= 0) {
        return;
    }
    const auto vertex = [&](std::size_t corner, Vec2 uv) {
        return Mesh::Vertex{.position = corners[corner], .uv = uv, .color = color};
    };
    // The picture's top row is at v = 0, so the lower corners get v = 1. Neighbours in the order
    // that share a texture end up in one draw call.
    device_.Add({.texture = textures_.Find(sprite.path), .blended = true, .depth = Depth::Test},
                std::array{vertex(0, {0, 1}), vertex(1, {0, 0}), vertex(2, {1, 0}), vertex(3, {1, 1})});
}

} // namespace engine
