/*
 * Finds what a press would reach by testing the centre of each live pointer handler's node against
 * the front-most hit there.
 */
#include "playtest/monkey/Controls.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "support/Stage.h"

namespace playtest {
namespace {

bool IsInFront(Node node, Vec2 position) {
    const std::vector<Node> hits = ui::HitsAt(position);
    // The front hit may be a child of the control, such as its label, so the handler is looked for
    // up through its parents.
    const auto handler = hits.empty() ? nullptr : hits.front().GetInParents<ui::PointerHandler>();
    return handler && handler->GetNode() == node;
}

} // namespace

std::vector<Control> ReachableControls() {
    std::vector<Control> controls;
    Node previous;
    for (const ui::PointerHandler* handler : engine::Scene::Live<ui::PointerHandler>()) {
        const Node node = handler->GetNode();
        const Vec2 position = support::Stage::CenterOf(node);
        // The exchange comes first so that `previous` moves on even for a covered node; handlers
        // in a row on one node give one control.
        if (std::exchange(previous, node) != node && IsInFront(node, position)) {
            const auto dialog = node.GetInParents<DialogOpenClose>();
            controls.push_back(
                {node.Name(), dialog ? dialog->GetNode().Name() : engine::Scene::ActiveName(), position});
        }
    }
    return controls;
}

} // namespace playtest
