#pragma once

#include "playtest/player/Flight.h"

#include <array>
#include <cstddef>

namespace engine {
class Camera;
class MeshRenderer;
} // namespace engine

namespace playtest {

/// What the player makes of the ball from the pictures on the screen alone: where the ball was drawn in each frame, and
/// whether it was drawn at all. It takes in each picture some frames late, and judges speed, spin and curve from the
/// last few places that it saw, as an eye does; it never asks the game how the ball moves.
class Eye {
public:
    explicit Eye(int lateFrames);

    /// Watches this ball model through this camera, from nothing seen.
    void Enter(Node model, Ref<engine::MeshRenderer> looks, Ref<engine::Camera> camera);
    /// Takes in the picture of the frame just drawn. Call it once a frame.
    void Look();

    // What it has made out by now, from the pictures that have reached it.

    bool Sees() const { return shown_; }
    Vec3 Position() const { return last_.position; }
    /// Held still above the table, white, and so ready for its server.
    bool SeesWaitingBall() const;
    /// Drawn, but not yet white: the serve may not be made.
    bool SeesGhost() const { return shown_ && !white_; }
    /// Not going along the table either way.
    bool SeesNoFlight() const { return shown_ && heading_ == Heading::None; }
    bool SeesIncoming() const { return shown_ && heading_ == Heading::Incoming; }
    bool SeesOutgoing() const { return shown_ && heading_ == Heading::Outgoing; }
    /// Since it last began to come or to go.
    int BouncesSeen() const { return bounces_; }
    /// The flight as it judges it: where the ball was when it last saw it, and how it was moving then.
    Flight Judge() const;
    /// It has seen enough of the present stretch of flight to judge its pull, and not only its speed.
    bool HasJudged() const { return stretchLength_ >= PlacesToFit; }
    /// Counts each flight towards the player once, as it begins.
    int FlightsSeen() const { return flights_; }

private:
    static constexpr int StillFrames = 4;
    /// The pictures that it remembers, the newest last.
    static constexpr std::size_t Memory = 64;
    /// The places of one unbroken stretch of flight that it fits a curve to.
    static constexpr std::size_t Stretch = 12;
    /// It fits a curve to no fewer places.
    static constexpr std::size_t PlacesToFit = 6;

    enum class Heading { None, Incoming, Outgoing };

    struct Picture {
        double time = 0;
        Vec3 position{0};
        bool shown = false;
        bool white = false;
    };

    void TakeIn(const Picture& picture);
    void Forget();
    /// The velocity between the last two places of the stretch.
    Vec3 LastVelocity() const;

    int lateFrames_;
    Node model_;
    Ref<engine::MeshRenderer> looks_;
    Ref<engine::Camera> camera_;

    std::array<Picture, Memory> pictures_{};
    std::size_t drawn_ = 0;

    Picture last_;
    bool shown_ = false;
    bool white_ = false;
    int hiddenFrames_ = 0;
    int stillFrames_ = 0;
    Heading heading_ = Heading::None;
    int flights_ = 0;
    int bounces_ = 0;
    /// The places since the last bounce or hit, the newest last.
    std::array<Picture, Stretch> stretch_{};
    std::size_t stretchLength_ = 0;
    /// Just before the stretch broke off.
    Vec3 velocityBeforeBreak_{0};
    bool broke_ = false;
};

} // namespace playtest
