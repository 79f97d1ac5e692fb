#include "playtest/player/Hand.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "support/Stage.h"

namespace playtest {
namespace {

using engine::TouchEvent;

/// Clear of the banner below and of the buttons above.
Vec2 WithinPlayArea(Vec2 point) {
    const Vec2 screen = engine::Screen::Size();
    return glm::clamp(point, screen * Vec2(0.01F, 0.085F), screen * Vec2(0.99F, 0.8F));
}

} // namespace

void Hand::Reach(Vec2 target, float speed) {
    // The last of the way is taken more slowly.
    constexpr float ShareOfRest = 0.35F;

    target = WithinPlayArea(target);
    if (!down_) {
        position_ = target;
        Press();
        return;
    }
    const float longestStep = speed * Vec2(engine::Screen::Size()).y * support::Stage::FrameSeconds;
    const float step = std::min(glm::distance(position_, target) * ShareOfRest, longestStep);
    MoveTo(engine::MoveTowards(Vec3(position_, 0), Vec3(target, 0), step));
}

void Hand::Press() {
    down_ = true;
    engine::Input::Queue(TouchEvent{TouchEvent::Kind::Down, glm::round(position_)});
}

void Hand::Lift() {
    sweepFrames_ = 0;
    if (std::exchange(down_, false)) {
        engine::Input::Queue(TouchEvent{TouchEvent::Kind::Up, glm::round(position_)});
    }
}

void Hand::BeginSweep(Vec2 by, int frames) {
    sweepFrom_ = position_;
    sweepBy_ = by;
    sweepFrame_ = 0;
    sweepFrames_ = frames;
}

int Hand::SweepFrames(Vec2 by, int frames, float topSpeed) {
    // The steepest step of the ease is half as long again as its mean step.
    constexpr float PeakOverMean = 1.5F;

    const float longestStep = topSpeed * Vec2(engine::Screen::Size()).y * support::Stage::FrameSeconds;
    const float needed = std::ceil(PeakOverMean * glm::length(by) / longestStep);
    return std::max(frames, static_cast<int>(std::min(needed, 1000.0F)));
}

void Hand::Sweep() {
    const float progress = static_cast<float>(++sweepFrame_) / static_cast<float>(sweepFrames_);
    MoveTo(sweepFrom_ + sweepBy_ * glm::smoothstep(0.0F, 1.0F, progress));
}

/// A screen reports whole pixels.
void Hand::MoveTo(Vec2 position) {
    position_ = WithinPlayArea(position);
    engine::Input::Queue(TouchEvent{TouchEvent::Kind::Move, glm::round(position_)});
}

} // namespace playtest
