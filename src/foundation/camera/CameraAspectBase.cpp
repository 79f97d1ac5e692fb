/*
 * Recomputes the viewport fractions when the screen size changes.
 */
#include "foundation/camera/CameraAspectBase.h"

#include "engine/core/Application.h"
#include "foundation/camera/ViewportFractions.h"

void CameraAspectBase::OnLateFrame() {
    if (engine::Screen::Size() != computedFor) {
        AspectSet();
    }
}

void CameraAspectBase::AspectSet() {
    computedFor = engine::Screen::Size();
    // Without an area to fit, the previous fractions stay.
    changeAspect = ViewportFractions({width, height}, computedFor).value_or(changeAspect);
}
