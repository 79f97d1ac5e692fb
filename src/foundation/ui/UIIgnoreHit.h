#pragma once

#include "engine/ui/controls/Button.h"

/// A button that lets every press through to what lies behind it.
class UIIgnoreHit final : public engine::ui::Button {
public:
    bool AcceptsHit(engine::Vec2 /*canvasPoint*/) const override { return false; }
};
