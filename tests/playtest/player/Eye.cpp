#include "playtest/player/Eye.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderOffset.h"
#include "scenes/court/MatchTuning.h"
#include "scenes/models/Table.h"

namespace playtest {
namespace {

namespace models = scenes::models;

/// Gravity and the shots' forces change the ball's velocity by far less than this from one frame to the next; a bounce
/// or a hit changes it by more.
constexpr float BreakSpeed = 0.6F;
/// Faster than this along the table, the ball is on its way to one end.
constexpr float FlightSpeed = 0.5F;
/// Slower than this up and along, it is held still.
constexpr float StillSpeed = 0.05F;
/// Farther than this in one frame, it has been put somewhere else.
constexpr float JumpMetres = 0.5F;
/// A change of direction this close to the table top, and not at the net, is a bounce.
constexpr float BounceMargin = 0.12F;
constexpr float NetMargin = 0.1F;
/// A waiting ball is held this far above the table at the least; one that lies on it is out of the play.
constexpr float HeldHeight = 0.2F;
/// Hidden for longer than this, the ball has left the play.
constexpr int FramesToForget = 30;
/// How a ball falls, as anyone knows it, before the eye has seen enough of a flight to judge its pull.
constexpr Vec3 Fall{0, -5, 0};

bool IsOverTable(Vec3 position) {
    return std::abs(position.x) < models::TableWidth / 2 && std::abs(position.z) < models::TableLength / 2 &&
           std::abs(position.z) > NetMargin;
}

/// The least-squares parabola through some values: the value, its slope and its second derivative at time 0.
Vec3 FitParabola(std::span<const double> times, std::span<const float> values) {
    // The normal equations of x(t) = c0 + c1 t + c2 t², solved by Cramer's rule.
    std::array<double, 5> powers{};
    std::array<double, 3> moments{};
    for (std::size_t i = 0; i < times.size(); ++i) {
        double power = 1;
        for (std::size_t k = 0; k < powers.size(); ++k, power *= times[i]) {
            powers[k] += power;
            if (k < moments.size()) {
                moments[k] += power * values[i];
            }
        }
    }
    const auto determinant = [](const std::array<std::array<double, 3>, 3>& m) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const std::array<std::array<double, 3>, 3> normal{
        {{powers[0], powers[1], powers[2]}, {powers[1], powers[2], powers[3]}, {powers[2], powers[3], powers[4]}}};
    const double whole = determinant(normal);
    if (std::abs(whole) < 1e-18) {
        return {values.back(), 0, 0};
    }
    std::array<double, 3> coefficients{};
    for (std::size_t column = 0; column < 3; ++column) {
        auto replaced = normal;
        for (std::size_t row = 0; row < 3; ++row) {
            replaced[row][column] = moments[row];
        }
        coefficients[column] = determinant(replaced) / whole;
    }
    return {static_cast<float>(coefficients[0]), static_cast<float>(coefficients[1]),
            static_cast<float>(2 * coefficients[2])};
}

} // namespace

Eye::Eye(int lateFrames) : lateFrames_(lateFrames) {}

void Eye::Enter(Node model, Ref<engine::MeshRenderer> looks, Ref<engine::Camera> camera) {
    model_ = model;
    looks_ = looks;
    camera_ = camera;
    pictures_.fill({});
    drawn_ = 0;
    last_ = {};
    shown_ = white_ = false;
    hiddenFrames_ = FramesToForget;
    Forget();
}

void Eye::Look() {
    Picture picture{.time = Time::Now()};
    const Color color = looks_->material.color;
    if (model_.IsActiveInHierarchy() && looks_->IsEnabled() && color.a > 0) {
        picture.position = engine::RenderOffset::DrawnPosition(model_);
        const Vec2 point = camera_->WorldToScreenPoint(picture.position);
        const Vec2 screen(engine::Screen::Size());
        picture.shown = point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
        picture.white = color.g >= 1 && color.b >= 1 && color.a >= 1;
    }
    pictures_[drawn_++ % Memory] = picture;
    if (drawn_ > static_cast<std::size_t>(lateFrames_)) {
        TakeIn(pictures_[(drawn_ - 1 - static_cast<std::size_t>(lateFrames_)) % Memory]);
    }
}

bool Eye::SeesWaitingBall() const {
    return shown_ && white_ && stillFrames_ >= StillFrames && last_.position.y > models::TableTop + HeldHeight;
}

void Eye::Forget() {
    heading_ = Heading::None;
    stillFrames_ = 0;
    bounces_ = 0;
    stretchLength_ = 0;
    broke_ = false;
}

void Eye::TakeIn(const Picture& picture) {
    if (!picture.shown) {
        shown_ = false;
        stretchLength_ = 0;
        stillFrames_ = 0;
        if (++hiddenFrames_ > FramesToForget) {
            Forget();
        }
        return;
    }
    if (shown_ && glm::distance(picture.position, last_.position) > JumpMetres) {
        Forget();
    }
    hiddenFrames_ = 0;
    shown_ = true;
    white_ = picture.white;
    last_ = picture;

    if (stretchLength_ >= 2) {
        const Vec3 velocity = (picture.position - stretch_[stretchLength_ - 1].position) /
                              static_cast<float>(picture.time - stretch_[stretchLength_ - 1].time);
        if (glm::distance(velocity, LastVelocity()) > BreakSpeed) {
            velocityBeforeBreak_ = LastVelocity();
            broke_ = true;
            stretchLength_ = 0;
        }
    }
    if (stretchLength_ == Stretch) {
        std::shift_left(stretch_.begin(), stretch_.end(), 1);
        --stretchLength_;
    }
    stretch_[stretchLength_++] = picture;
    if (stretchLength_ < 2) {
        return;
    }

    const Vec3 velocity = LastVelocity();
    if (std::exchange(broke_, false) && velocityBeforeBreak_.y < 0 && velocity.y > 0 &&
        picture.position.y < models::TableTop + BounceMargin && IsOverTable(picture.position)) {
        const bool onItsWay = heading_ == Heading::Incoming ? picture.position.z < 0 : picture.position.z > 0;
        bounces_ += heading_ != Heading::None && onItsWay ? 1 : 0;
    }
    const bool still = std::abs(velocity.y) < StillSpeed && std::abs(velocity.z) < StillSpeed;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    if (velocity.z < -FlightSpeed && heading_ != Heading::Incoming) {
        heading_ = Heading::Incoming;
        ++flights_;
        bounces_ = 0;
    } else if (velocity.z > FlightSpeed && heading_ != Heading::Outgoing) {
        heading_ = Heading::Outgoing;
        bounces_ = 0;
    } else if (stillFrames_ >= StillFrames) {
        heading_ = Heading::None;
    }
}

Vec3 Eye::LastVelocity() const {
    const Picture& before = stretch_[stretchLength_ - 2];
    const Picture& after = stretch_[stretchLength_ - 1];
    return (after.position - before.position) / static_cast<float>(after.time - before.time);
}

Flight Eye::Judge() const {
    Flight flight{.time = last_.time,
                  .position = last_.position,
                  .bounces = heading_ == Heading::Incoming ? bounces_ : 0,
                  .hit = flights_,
                  .isIncoming = SeesIncoming()};
    if (stretchLength_ < 2) {
        return flight;
    }
    if (stretchLength_ < PlacesToFit) {
        flight.velocity = LastVelocity();
        flight.pull = Fall;
        return flight;
    }
    Vec3 acceleration{0};
    {
        std::array<double, Stretch> times{};
        std::array<std::array<float, Stretch>, 3> values{};
        for (std::size_t i = 0; i < stretchLength_; ++i) {
            times.at(i) = stretch_.at(i).time - last_.time;
            for (int axis = 0; axis < 3; ++axis) {
                values.at(axis).at(i) = stretch_.at(i).position[axis];
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 fit =
                FitParabola(std::span(times).first(stretchLength_), std::span(values.at(axis)).first(stretchLength_));
            flight.position[axis] = fit.x;
            flight.velocity[axis] = fit.y;
            acceleration[axis] = fit.z;
        }
    }
    // What it sees slowing the ball is the air's drag, which the flight in the mind adds again as it goes.
    flight.pull = acceleration + scenes::tuning::BallDrag * flight.velocity;
    return flight;
}

} // namespace playtest
