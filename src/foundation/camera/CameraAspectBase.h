#pragma once

#include "engine/Prelude.h"

/// Works out the viewport fractions of a shape, for subclasses to apply, and again when the window is resized.
class CameraAspectBase : public engine::Component {
public:
    struct View {
        Ref<engine::Camera> camera;
    };

    explicit CameraAspectBase(View view) : camera(view.camera) {}

    void OnEnable() override { AspectSet(); }
    /// To be called after a field has been changed.
    virtual void OnValidate() { AspectSet(); }
    void OnLateFrame() override;
    virtual void AspectSet();

    Ref<engine::Camera> camera;
    float width = 9;
    float height = 16;
    float defaultWidth = 1;
    float defaultHeight = 1;
    /// Fractions of the screen's width and height.
    Vec2 changeAspect{0};

private:
    glm::ivec2 computedFor{0};
};
