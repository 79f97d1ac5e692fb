#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

#include <optional>

namespace engine::ui::detail {

/// Turns the touches and the wheel into calls on pointer and drag handlers. It follows one finger at a time, so two
/// buttons are never down together.
class PointerRouter {
public:
    void Dispatch();

private:
    void Begin(int finger, Vec2 position);
    void Move(Vec2 position, bool lifted);
    void BeginDrag(Node node);
    void DropWhatIsOutOfReach();
    void Click(Node node) const;
    void LetGoOfPress();
    void LetGoOfDrag();

    std::optional<int> finger_;
    PointerEvent event_;
    Node hit_;
    /// The nodes whose handlers have the press and the drag; either may be empty.
    Node pressed_;
    Node dragged_;
    /// The pointer has stayed about where it went down.
    bool resting_ = false;
};

} // namespace engine::ui::detail
