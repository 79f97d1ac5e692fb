/*
 * Sorts the world's live components into lists of views, drawables and overlays, plus one light,
 * for the passes to read. Current rebuilds these lists only when the world's version has changed,
 * but sorts the views at each call, so a view's new order takes effect without a rebuild. The
 * reference it returns is to shared state that a later call may refill.
 */
#include "engine/render/passes/SceneIndex.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::size_t UsualMostDrawables = 64;

RunLocal<SceneIndex> current;

int OrderOf(SceneIndex::View view) {
    return std::visit([](const auto* each) { return each->order; }, view);
}

/// For a final class, and far quicker than a `dynamic_cast` that fails.
template <class T>
const T* Exactly(const Component& component) {
    static_assert(std::is_final_v<T>);
    // Nothing can derive from a final class, so comparing type ids misses no object.
    return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

} // namespace

const SceneIndex& SceneIndex::Current() {
    const std::uint64_t version = World::Current().Version();
    if (std::exchange(current->version_, version) != version) {
        current->Rebuild();
    }
    current->SortViews();
    return *current;
}

void SceneIndex::Rebuild() {
    viewsInHierarchyOrder_.clear();
    drawables.clear();
    drawables.reserve(UsualMostDrawables);
    overlays.clear();
    light = nullptr;
    for (Component* component : World::Current().LiveComponents()) {
        File(*component);
    }
    for (Drawable& drawable : drawables) {
        drawable.offset = drawable.node.GetInParents<RenderOffset>().Get();
    }
}

void SceneIndex::File(Component& component) {
    const Node node = component.GetNode();
    if (const auto* camera = Exactly<Camera>(component)) {
        viewsInHierarchyOrder_.emplace_back(camera);
    } else if (const auto* canvas = Exactly<ui::Canvas>(component)) {
        viewsInHierarchyOrder_.emplace_back(canvas);
    } else if (const auto* mesh = Exactly<MeshRenderer>(component)) {
        drawables.push_back({mesh, node});
    } else if (const auto* sprite = Exactly<SpriteRenderer>(component)) {
        drawables.push_back({sprite, node});
    } else if (const auto* trail = Exactly<Trail>(component)) {
        drawables.push_back({trail, node});
    } else if (const auto* particles = Exactly<Particles>(component); particles && !node.GetInParents<ui::Canvas>()) {
        // Particles below a canvas do not become drawables.
        drawables.push_back({particles, node});
    } else if (auto* overlay = dynamic_cast<ui::Overlay*>(&component)) {
        // The exact test would miss classes derived from Overlay, so this takes the slower cast,
        // after the quick tests have failed.
        overlays.emplace_back(overlay);
    } else if (light == nullptr) {
        // The first light found is kept. For other components this stays null, and the search goes
        // on.
        light = Exactly<Light>(component);
    }
}

void SceneIndex::SortViews() {
    // By insertion, since `stable_sort` allocates.
    views.clear();
    for (const View view : viewsInHierarchyOrder_) {
        // The upper bound puts a view behind those of equal order: orders 1, 0, 1 become the 0,
        // the first 1 and then the second, so ties keep the hierarchy's order.
        views.insert(std::ranges::upper_bound(views, OrderOf(view), {}, OrderOf), view);
    }
}

} // namespace engine
