#pragma once

// The UI.
//
// A canvas is 720 × 1280 units about its centre, y up, shown in the largest centred 9:16 rectangle of the screen. What
// lies under it is drawn in hierarchy order and hit in the reverse order. A canvas has no other canvas above it.

#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <vector>

namespace engine::ui {

inline constexpr Vec2 CanvasSize{720, 1280};

class Canvas final : public Component {
public:
    /// Sorts it among cameras and other canvases: a backdrop goes below a camera's order, the rest above.
    explicit Canvas(int order) : order(order) {}

    /// Gives its node the canvas's size.
    void OnCreate() override;

    int order;
    /// Nothing is drawn beyond the 9:16 rectangle unless this is off.
    bool clipped = true;
};

/// The live ones. The list is valid until the next call.
std::span<const Canvas* const> CanvasesBackToFront();

/// Where the canvases are on the screen, in pixels.
Rect CanvasViewport();
Vec2 ScreenToCanvas(Vec2 screenPoint);
Vec2 CanvasToScreen(Vec2 canvasPoint);

/// The nodes whose graphics take a hit at the point, front to back.
std::vector<Node> HitsAt(Vec2 screenPoint);
/// Whether there is any. It allocates nothing.
bool IsOverUi(Vec2 screenPoint);

/// The screen rectangle of the input field that wants typing, if one does.
std::optional<Rect> TextInputArea();

// For the frame loop.

void DispatchInput();
void UpdateLayout();

} // namespace engine::ui
