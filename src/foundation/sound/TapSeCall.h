#pragma once

#include "engine/ui/PointerHandler.h"
#include "foundation/sound/SoundName.h"

/// Plays an effect when its node is clicked. A button on the same node hears the click as well.
class TapSeCall final : public engine::ui::PointerHandler {
public:
    explicit TapSeCall(SoundName::Se se = SoundName::NoSe) : _se(se) {}

    void OnPointerClick(const engine::ui::PointerEvent& event) override;
    /// For tools, after an edit: `_reset` takes every field back to its default.
    void OnValidate();

    SoundName::Se _se;
    /// Only the first click sounds.
    bool _once = false;
    bool _reset = false;

private:
    bool called = false;
};
