#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine::ui {

/// Immediate drawing for developers' read-outs. Rectangles are screen pixels from the upper left corner.
class OverlayPainter {
public:
    struct LabelStyle {
        int fontSize = 14;
        Color color;
    };

    virtual void Box(Rect rect) = 0;
    virtual void Label(Rect rect, std::string_view text, const LabelStyle& style) = 0;

protected:
    ~OverlayPainter() = default;
};

/// Paints over everything else, each time a frame is drawn.
class Overlay : public Component {
public:
    virtual void Paint(OverlayPainter& painter) = 0;
};

} // namespace engine::ui
