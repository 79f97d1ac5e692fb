#pragma once

#include "engine/scene/Component.h"

/// The transition effect of a scene change. The three `LoadEffect` steps are called once a frame until they give true.
class ISceneLoadEvent : public engine::Component {
public:
    /// Begins with the screen covered, for the first scene.
    virtual void LoadFirst() = 0;
    /// Begins with the screen clear.
    virtual void LoadStart() = 0;
    virtual bool LoadEffectOut() = 0;
    virtual bool LoadEffectIdle() = 0;
    virtual bool LoadEffectIn() = 0;
    virtual void LoadEnd() = 0;
};
