/*
 * Finds the graphics under a canvas point, from front to back. FindHits goes through the popups
 * and then the canvases of the outline, and hands on the items that pass the checks on their
 * scopes and handlers. FrontHit stops at the first one, while AllHits declines each so that the
 * search goes on.
 */
#include "engine/ui/detail/HitTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/detail/Geometry.h"
#include "engine/ui/detail/Outline.h"

namespace engine::ui::detail {
namespace {

bool ScopesAdmit(std::span<const Outline::Scope> scopes, int innermost, Vec2 point) {
    // Goes from the innermost scope out to the canvas. Groups and clipped canvases count all the
    // way, masks only up to the nearest popup.
    bool masked = true;
    for (int i = innermost; i != Outline::None; i = scopes[i].parent) {
        const Outline::Scope& scope = scopes[i];
        if ((scope.group != nullptr && !scope.group->takesHits) ||
            (masked && scope.mask && !Covers(scope.mask, point)) ||
            (scope.canvas != nullptr && scope.canvas->clipped && !Covers(scope.canvas->GetNode(), point))) {
            return false;
        }
        // Cleared after the checks, so that a mask on the popup's own node still applies.
        masked = masked && !scope.popup;
    }
    return true;
}

bool HandlersAdmit(Node node, Vec2 point) {
    for (; node; node = node.Parent()) {
        for (const Component* component : node.Components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component);
            // One live handler on the node or on any ancestor is enough to turn the hit away.
            if (handler != nullptr && handler->IsLive() && !handler->AcceptsHit(point)) {
                return false;
            }
        }
    }
    return true;
}

/// Offers the hits to `take`, front to back, until it gives true.
template <class Take>
void FindHits(Vec2 point, Node assumed, Take take) {
    Outline& outline = Outline::Current();
    const auto search = [&](std::span<const Outline::Item> items) {
        // Items lie in drawing order, so the search runs backwards to meet the foremost first.
        return std::any_of(items.rbegin(), items.rend(), [&](const Outline::Item& item) {
            // The assumed node skips only its own rectangle test; its masks, groups and handlers
            // are still asked about the real point.
            return item.graphic->takesHits && (item.node == assumed || Covers(item.node, point)) &&
                   ScopesAdmit(outline.Scopes(), item.scope, point) && HandlersAdmit(item.node, point) &&
                   take(item.node);
        });
    };
    bool taken = search(outline.PopupItems());
    const std::span<const Canvas* const> canvases = outline.CanvasesBackToFront();
    for (auto canvas = canvases.rbegin(); !taken && canvas != canvases.rend(); ++canvas) {
        taken = search(outline.ItemsOf(**canvas));
    }
}

} // namespace

Node FrontHit(Vec2 canvasPoint, Node assumed) {
    Node front;
    FindHits(canvasPoint, assumed, [&front](Node node) {
        front = node;
        return true;
    });
    return front;
}

std::vector<Node> AllHits(Vec2 canvasPoint) {
    std::vector<Node> hits;
    FindHits(canvasPoint, {}, [&hits](Node node) {
        hits.push_back(node);
        return false;
    });
    return hits;
}

} // namespace engine::ui::detail
