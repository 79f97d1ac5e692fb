#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"

/// A life's icon, hidden at rest, that swells as it flies from one place to another.
class LifeUseAnim final : public engine::Component {
public:
    struct View {
        Node fromPos;
        Node toPos;
    };

    explicit LifeUseAnim(View view) : view(view) {}

    /// Also restarts a flight that is under way.
    void StartAnim();

    void OnFrame() override;

    /// Over the flight, from 0 to 1: the share of the sideways distance covered, and the share of the swelling.
    engine::Curve animationCurveX;
    engine::Curve scaleCurve;
    float maxScale = 2;
    /// In flights per second.
    float moveSpeed = 1;

private:
    void Place() const;

    View view;
    float progress = 0;
};
