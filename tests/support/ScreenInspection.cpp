#include "support/ScreenInspection.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/detail/Geometry.h"
#include "engine/ui/detail/HitTest.h"
#include "engine/ui/detail/Outline.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/LocalizationText.h"
#include "menus/ranking/RankingNode.h"
#include "scenes/kit/Theme.h"

#include <algorithm>

namespace support {
namespace {

namespace theme = scenes::theme;
using engine::Rect;
using ui::detail::CanvasBounds;
using ui::detail::Intersection;
using Faults = std::vector<std::string>;

constexpr Rect WholeCanvas{-ui::CanvasSize.x / 2, -ui::CanvasSize.y / 2, ui::CanvasSize.x, ui::CanvasSize.y};
/// For the rounding of layouts.
constexpr float Slack = 0.5F;

bool Encloses(Rect outer, Rect inner) {
    return glm::all(glm::lessThanEqual(outer.Min() - Slack, inner.Min())) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max() + Slack));
}

bool IsWithin(Node node, Node ancestor) {
    return node && (node == ancestor || IsWithin(node.Parent(), ancestor));
}

void Report(Faults& faults, Node node, std::string_view problem) {
    std::string path = node.Name();
    for (Node parent = node.Parent(); parent; parent = parent.Parent()) {
        path.insert(0, parent.Name() + "/");
    }
    faults.push_back(engine::Format("{0} {1}", path, problem));
}

// Labels

/// What players type has no fitting length: a field slides it, and a ranking row cuts it.
bool HoldsTypedText(Node node) {
    return node.GetInParents<ui::InputField>() || (node.Name() == "Name" && node.GetInParents<RankingNode>());
}

/// A stack gives a label the width that it asks for, even when that is more than the stack has.
bool OutgrowsItsStack(Node node) {
    const Node parent = node.Parent();
    return parent.Get<ui::Stack>() && !Encloses(CanvasBounds(parent), CanvasBounds(node));
}

void InspectLabel(ui::Text& label, Faults& faults) {
    const Node node = label.GetNode();
    const std::string& text = label.GetText();
    const auto report = [&](bool found, std::string_view problem) {
        if (found) {
            Report(faults, node, engine::Format("\"{0}\" {1}", text, problem));
        }
    };
    const engine::TextLayout& layout = label.Layout();
    report(layout.overflows && !HoldsTypedText(node), label.Style().ellipsis ? "is cut short" : "overflows");
    report(OutgrowsItsStack(node), "overflows its row");
    report(layout.size < theme::SmallestText, "is too small");
    report(layout.lacksGlyphs, "lacks a glyph");
    report(text.find("{0}") != std::string::npos, "lacks its value");

    // The table answers a key that it does not hold with the key itself.
    const auto localized = node.Get<Kitebase::Localization::LocalizationText>();
    report(localized && text == localized->Key(), "is an undefined key");
}

// Controls

/// Every node whose graphic takes hits, back to front.
std::vector<Node> HitAreas() {
    ui::detail::Outline& outline = ui::detail::Outline::Current();
    std::vector<Node> areas;
    const auto add = [&areas](std::span<const ui::detail::Outline::Item> items) {
        for (const auto& item : items) {
            if (item.graphic->takesHits) {
                areas.push_back(item.node);
            }
        }
    };
    for (const ui::Canvas* canvas : outline.CanvasesBackToFront()) {
        add(outline.ItemsOf(*canvas));
    }
    add(outline.PopupItems());
    return areas;
}

/// The node that hears of a press on the area; empty when none does.
Node ControlOf(Node area) {
    const auto handler = area ? area.GetInParents<ui::PointerHandler>() : Ref<ui::PointerHandler>();
    return handler ? handler->GetNode() : Node();
}

/// What a list's window leaves of the area.
Rect VisiblePart(Node area) {
    const auto mask = area.GetInParents<ui::Mask>();
    return mask ? Intersection(CanvasBounds(area), CanvasBounds(mask->GetNode())) : CanvasBounds(area);
}

/// Tries the middle, and a point towards each corner.
bool IsCovered(Node control, Rect visible) {
    constexpr float Reach = 0.35F;
    return std::ranges::any_of(std::array<Vec2, 5>{{{0, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}}, [&](Vec2 towards) {
        const Vec2 point = visible.Center() + towards * Reach * visible.Size();
        return !IsWithin(ui::detail::FrontHit(point, {}), control);
    });
}

/// A control that is drawn small may have a larger area below it.
bool IsLargeEnough(Node control, const std::vector<Node>& areas) {
    return std::ranges::any_of(areas, [control](Node area) {
        return ControlOf(area) == control && std::min(area.Size().x, area.Size().y) >= theme::SmallestHitArea - Slack;
    });
}

void InspectControl(Node control, Node area, const std::vector<Node>& areas, Faults& faults) {
    if (!IsLargeEnough(control, areas)) {
        Report(faults, control, "has too small a hit area");
    }
    const Rect visible = VisiblePart(area);
    if (visible.width < 1 || visible.height < 1) {
        return;
    }
    const bool bannerIsInFront = area.GetInParents<ui::Canvas>()->order < theme::order::Banner;
    if (!Encloses(WholeCanvas, visible)) {
        Report(faults, control, "is off the screen");
    } else if (bannerIsInFront && visible.y < WholeCanvas.y + theme::BannerHeight - Slack) {
        Report(faults, control, "is under the banner");
    } else if (IsCovered(control, visible)) {
        Report(faults, control, "is covered");
    }
}

} // namespace

ScreenInspection InspectScreen() {
    ScreenInspection found;
    engine::Scene::Visit([&found](Node node) {
        const auto label = node.Get<ui::Text>();
        if (label && label->IsLive() && !label->GetText().empty()) {
            InspectLabel(*label, found.faults);
        }
    });

    const std::vector<Node> areas = HitAreas();
    bool hasControls = false;
    for (auto area = areas.rbegin(); area != areas.rend() && !found.filter; ++area) {
        if (Encloses(CanvasBounds(*area), WholeCanvas)) {
            found.filter = *area;
        } else if (const Node control = ControlOf(*area)) {
            InspectControl(control, *area, areas, found.faults);
            hasControls = true;
        }
    }
    if (found.filter && found.filter.Parent().Get<DialogOpenClose>() && !hasControls) {
        Report(found.faults, found.filter.Parent(), "has no way out");
    }
    return found;
}

bool CanBeTapped(Node node) {
    return IsWithin(ui::detail::FrontHit(CanvasBounds(node).Center(), {}), node);
}

} // namespace support
