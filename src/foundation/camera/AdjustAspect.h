#pragma once

#include "engine/Prelude.h"

namespace KB {

/// Keeps a camera's viewport the largest centred rectangle of one shape, also when the window is resized.
class AdjustAspect final : public engine::Component {
public:
    static constexpr float Width = 9;
    static constexpr float Height = 16;

    static void Adjust(Ref<engine::Camera> camera, float width = Width, float height = Height);
    static void Adjust(Node gameObject, float width = Width, float height = Height);

    void OnEnable() override { Apply(); }
    /// To be called after a field has been changed.
    void OnValidate() { Apply(); }
    void OnLateFrame() override;

    /// The camera of the same node, unless another is set.
    Ref<engine::Camera> target;
    float width = Width;
    float height = Height;

private:
    void Apply();

    glm::ivec2 adjustedFor{0};
};

} // namespace KB
