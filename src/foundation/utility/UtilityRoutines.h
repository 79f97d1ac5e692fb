#pragma once

// Routines that move a value in a straight line to a target, over `time` scaled seconds:
//
//     StartRoutine(Utility::UpdateAlpha(group, 0, 0.3F));
//
// The first change is made as the routine starts, and the last one is the exact target. A routine ends without a word
// when its object is gone.

#include "engine/Prelude.h"

#include <string>

namespace Utility {

Routine UpdateAlpha(Ref<ui::Graphic> graphic, float targetAlpha, float time);
Routine UpdateAlpha(Ref<ui::Group> group, float targetAlpha, float time);
Routine UpdateColor(Ref<ui::Graphic> graphic, Color targetColor, float time);
Routine UpdateFillAmount(Ref<ui::Image> image, float targetAmount, float time);

Routine UpdateLocalPos(Ref<engine::Component> component, Vec3 targetPos, float time);
Routine UpdateLocalPosX(Ref<engine::Component> component, float targetPos, float time);
Routine UpdateLocalPosY(Ref<engine::Component> component, float targetPos, float time);
/// The same scale on every axis, starting from that of x.
Routine UpdateLocalScale(Node node, float targetScl, float time);
Routine UpdateLocalScale(Ref<engine::Component> component, float targetScl, float time);

/// Counts, showing `addString` before the number.
Routine UpdateTextValue(Ref<ui::Text> label, int before, int after, float time, std::string addString = {});

/// Stops a vertical list and, a frame later, brings a child of its content to the middle as far as the ends allow.
Routine AdjustScroll(Ref<ui::ScrollView> scrollView, Node node);

} // namespace Utility
