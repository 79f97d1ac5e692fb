#pragma once

#include "engine/render/passes/QuadPainter.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Overlay.h"

namespace engine {

/// Lets the developers' read-outs paint over the finished frame.
class OverlayPass final : ui::OverlayPainter {
public:
    explicit OverlayPass(QuadPainter& painter) : painter_(painter) {}

    void Draw(ui::Overlay& overlay);

private:
    void Box(Rect rect) override;
    void Label(Rect rect, std::string_view text, const LabelStyle& style) override;

    QuadPainter& painter_;
    TextLayout layout_;
};

} // namespace engine
