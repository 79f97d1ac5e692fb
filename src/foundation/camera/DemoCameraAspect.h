#pragma once

#include "foundation/camera/CameraAspectBase.h"

/// A centred view that is the letterboxed picture scaled by `defaultWidth` and `defaultHeight`.
class DemoCameraAspect final : public CameraAspectBase {
public:
    using CameraAspectBase::CameraAspectBase;

    void AspectSet() override;
};
