/*
 * Keeps a graphic's quads until they are out of date, and rebuilds them when they are next read.
 * Setting a new colour or switching an effect merely marks the mesh stale, while a changed
 * rectangle is noticed on reading. A rebuild makes the base mesh, then passes it through the
 * node's enabled effects in component order.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/DrawList.h"

namespace engine::ui {

Graphic::Graphic() = default;

Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) {
    if (std::exchange(color_, color) != color) {
        InvalidateMesh();
    }
}

const std::vector<Quad>& Graphic::Quads() {
    const Rect rect = GetNode().LocalRect();
    if (!stale_ && rect == builtFor_) {
        return quads_;
    }
    // Cleared before the build, so that an invalidation raised during it still counts at the next
    // read.
    stale_ = false;
    builtFor_ = rect;
    quads_.clear();
    BuildMesh(quads_);
    for (Component* component : GetNode().Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component);
        if (effect != nullptr && effect->IsEnabled()) {
            effect->ModifyMesh(quads_);
        }
    }
    return quads_;
}

void Graphic::BuildMesh(std::vector<Quad>& quads) {
    quads.push_back({.corners = Quad::CornersOf(GetNode().LocalRect()), .color = color_});
}

void MeshEffect::InvalidateGraphic() const {
    if (const Ref<Graphic> graphic = GetNode() ? GetNode().Get<Graphic>() : nullptr) {
        graphic->InvalidateMesh();
    }
}

} // namespace engine::ui
