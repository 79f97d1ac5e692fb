/*
 * Scales the fractions of the base class and applies them as a centred viewport.
 */
#include "foundation/camera/DemoCameraAspect.h"

#include "engine/render/Camera.h"
#include "foundation/camera/ViewportFractions.h"

void DemoCameraAspect::AspectSet() {
    CameraAspectBase::AspectSet();
    // With defaults of 0.8 and 0.6, (1, 0.5) becomes (0.8, 0.3).
    changeAspect = changeAspect.x > changeAspect.y ? Vec2(defaultWidth, changeAspect.y * defaultHeight)
                                                   : Vec2(changeAspect.x * defaultWidth, defaultHeight);
    camera->viewport = CenteredViewport(changeAspect);
}
