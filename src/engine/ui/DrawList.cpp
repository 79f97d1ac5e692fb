/*
 * Turns one canvas into quads in canvas units, back to front, for the renderer. A collection first
 * resolves each scope of the outline to an alpha and a clip rectangle, in a list that the rest of
 * the file reads by scope index. It then takes the canvas's items in order, moves their quads from
 * node to canvas space and keeps those that would show. Popup items come last, and only on the
 * frontmost canvas.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/detail/Geometry.h"
#include "engine/ui/detail/Outline.h"

namespace engine::ui {
namespace {

using detail::Outline;

constexpr Rect WholeCanvas{-CanvasSize.x / 2, -CanvasSize.y / 2, CanvasSize.x, CanvasSize.y};
/// Larger than any screen, in canvas units.
constexpr Rect Everywhere{-16384, -16384, 32768, 32768};

/// What a scope and all those above it come to.
struct Look {
    float alpha = 1;
    Rect clip = WholeCanvas;
};

RunLocal<std::vector<Look>> looks;

// A parent must stand before its children in the scopes, because its look is read back from the
// list while the list is still growing.
void ResolveLooks(std::span<const Outline::Scope> scopes) {
    looks->clear();
    for (const Outline::Scope& scope : scopes) {
        Look look = scope.parent == Outline::None ? Look() : (*looks)[scope.parent];
        if (scope.canvas != nullptr && !scope.canvas->clipped) {
            look.clip = Everywhere;
        }
        // The order of these steps matters. A popup replaces the inherited clip, so it escapes the
        // masks above it, and a mask on the same scope still cuts what is left.
        if (scope.popup) {
            look.clip = WholeCanvas;
        }
        if (scope.mask) {
            look.clip = detail::Intersection(look.clip, detail::CanvasBounds(scope.mask));
        }
        // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25.
        if (scope.group != nullptr) {
            look.alpha *= Clamp01(scope.group->alpha);
        }
        looks->push_back(look);
    }
}

bool ShowsIn(const Quad& quad, Rect clip) {
    Rect bounds = detail::BoundsOf(quad.corners);
    if (quad.kind == Quad::Kind::Glyph) {
        // Descenders and accents reach beyond the em square.
        bounds = {bounds.x - bounds.width / 2, bounds.y - bounds.height / 2, bounds.width * 2, bounds.height * 2};
    }
    const Rect visible = detail::Intersection(bounds, clip);
    return quad.color.a > 0 && visible.width > 0 && visible.height > 0;
}

void Append(const Outline::Item& item, std::vector<DrawList::Entry>& entries) {
    const Look look = (*looks)[item.scope];
    if (look.alpha <= 0) {
        return;
    }
    const Mat4& toCanvas = item.node.LocalToWorld();
    const glm::mat2 turn(toCanvas);
    const Vec2 origin(toCanvas[3]);
    // Each quad is a copy. The graphic keeps its mesh between frames, so fading it in place would
    // fade it again at every collection.
    for (Quad quad : item.graphic->Quads()) {
        quad.color.a *= look.alpha;
        for (Vec2& corner : quad.corners) {
            corner = origin + turn * corner;
        }
        if (ShowsIn(quad, look.clip)) {
            entries.push_back({quad, look.clip});
        }
    }
}

} // namespace

void DrawList::Collect(const Canvas& canvas) {
    entries.clear();
    Outline& outline = Outline::Current();
    ResolveLooks(outline.Scopes());
    const auto appendAll = [this](std::span<const Outline::Item> items) {
        for (const Outline::Item& item : items) {
            Log::Guarded([&] { Append(item, entries); });
        }
    };
    appendAll(outline.ItemsOf(canvas));
    if (!outline.PopupItems().empty() && outline.CanvasesBackToFront().back() == &canvas) {
        appendAll(outline.PopupItems());
    }
}

} // namespace engine::ui
