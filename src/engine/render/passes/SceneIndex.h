#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderOffset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Overlay.h"

#include <variant>
#include <vector>

namespace engine {

/// The live components that the renderer cares about, sorted out anew only when the scene has changed.
class SceneIndex {
public:
    using View = std::variant<const Camera*, const ui::Canvas*>;

    struct Drawable {
        std::variant<const MeshRenderer*, const SpriteRenderer*, const Trail*, const Particles*> component;
        Node node;
        const RenderOffset* offset = nullptr;
    };

    /// Good until the scene changes.
    static const SceneIndex& Current();

    /// In the order of drawing.
    std::vector<View> views;
    /// What cameras see, in hierarchy order.
    std::vector<Drawable> drawables;
    std::vector<Ref<ui::Overlay>> overlays;
    const Light* light = nullptr;

private:
    void Rebuild();
    void File(Component& component);
    void SortViews();

    std::uint64_t version_ = 0;
    std::vector<View> viewsInHierarchyOrder_;
};

} // namespace engine
