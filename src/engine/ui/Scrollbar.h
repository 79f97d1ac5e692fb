#pragma once

#include "engine/core/Action.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

/// The position of a scroll view, which follows it both ways. 0 is the left or the bottom, 1 the right or the top.
class Scrollbar final : public PointerHandler, public DragHandler {
public:
    /// The handle is a child, anchored over the part that is in view and hidden when that is all of it.
    Scrollbar(Axis axis, Node handle);

    float Value() const;
    /// Stops the scroll view and moves it there.
    void SetValue(float value);
};

} // namespace engine::ui
