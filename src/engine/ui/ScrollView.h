#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Scrollbar;

/// Moves its content within the viewport by drags, flings and the wheel, in its late frame callback. Content that is
/// smaller than the viewport rests at the top left.
class ScrollView final : public Component, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    struct View {
        Node viewport;
        /// A child of the viewport.
        Node content;
        /// May be absent.
        Ref<Scrollbar> scrollbar;
    };

    explicit ScrollView(View view);

    Node viewport;
    Node content;
    Ref<Scrollbar> scrollbar;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Units a second.
    Vec2 velocity{0};
    /// Units for each notch of the wheel.
    float wheelStep = 110;
};

} // namespace engine::ui
