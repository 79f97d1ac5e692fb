#pragma once

#include "engine/Prelude.h"

/// Marks where the ball landed, with the `SpriteRenderer` on or below its node.
class BoundMark final : public engine::Component {
public:
    void ShowUnder(Vec3 ballPosition) const;
    /// Fades and hides the mark. The caller runs it, since the mark may be hidden already.
    Routine MarkLost();
};
