#pragma once

#include "engine/core/Action.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Image;

/// A value along the width of its node. Without a graphic that takes hits, it is a progress bar.
class Slider final : public PointerHandler, public DragHandler {
public:
    /// Either may be absent.
    struct View {
        Ref<Image> fill;
        /// A child, which is anchored at the value's place.
        Node handle;
    };

    explicit Slider(View view);

    float Value() const { return value_; }
    /// Limits the value to the range, and raises `onValueChanged` when it changes.
    void SetValue(float value);

    void OnEnable() override { ShowValue(); }
    void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
    bool Grab() override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

private:
    void ShowValue() const;

    View view_;
    float value_ = 0;
};

} // namespace engine::ui
