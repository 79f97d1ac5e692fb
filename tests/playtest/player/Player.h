#pragma once

#include "playtest/player/Eye.h"
#include "playtest/player/Hand.h"

#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace playtest {

enum class Stroke { Drive, Smash, Cut, Curve, Drop, Stop, ServeWeak, ServeDirect, ServeToss };

/// Plays table tennis as a person does, in a match or in a lesson. It knows of the ball only what the screen shows,
/// and that late; it judges place and time imperfectly, and acts through one finger alone: it never writes to the game.
class Player {
public:
    struct Skill {
        /// How late it sees each picture, in frames.
        int reactionFrames;
        /// How fast it brings the racket into place, in screen heights a second.
        float handSpeed;
        /// Standard deviations: of the swing's moment in seconds, and of its place and its aim in metres.
        float timingError;
        float placeError;
        float aimError;
        /// The finger's top speed in any movement, in screen heights a second.
        float topSpeed;
        /// It makes only the strokes that the lessons teach, for the balls that they teach them for.
        bool hasTakenLessons;
    };

    static constexpr float Unbounded = std::numeric_limits<float>::infinity();
    static constexpr Skill Practised{12, 2.5F, 0.015F, 0.04F, 0.08F, Unbounded, false};
    static constexpr Skill Casual{16, 1.4F, 0.05F, 0.1F, 0.22F, Unbounded, false};
    /// A person at a phone: it sees a quarter of a second late, and its finger goes no faster than a flick across the
    /// screen.
    static constexpr Skill Person{15, 10, 0.06F, 0.12F, 0.3F, 10, true};

    /// By the names that the commands take; an empty name gives `otherwise`.
    static Skill SkillNamed(std::string_view name, Skill otherwise);
    static std::vector<std::string> SkillNames();

    /// The ball that is coming, as far as it bears on the choice of a stroke.
    struct Incoming {
        /// From the net to where it will land, and how high it will then rise.
        float landingDepth = 0;
        float peakHeight = 0;
        /// It will still be up well behind the table.
        bool carries = false;
    };

    Player(std::uint64_t seed, Skill skill);

    /// A drop shot needs a ball that carries well behind the table, and a stop a short one.
    static bool Allows(Stroke stroke, const Incoming& incoming);

    /// Finds the court of the loaded scene.
    void Enter();
    /// Looks, and queues the touch of the coming frame. Call it once before each frame.
    void Act();
    /// Takes the finger off the screen, as before pressing a button.
    void LetGo() { hand_.Lift(); }

    /// The stroke that it is making, or last made.
    Stroke Intent() const { return stroke_; }

    /// Both start as the skill's own choice. A drop shot or a stop that the ball does not allow becomes a drive.
    std::function<Stroke(const Incoming&)> chooseStroke;
    std::function<Stroke()> chooseServe;

private:
    enum class Phase { Waiting, Preparing, Swinging, Recovering };

    struct Meeting {
        double time = 0;
        Vec3 position{0};
    };

    float Uniform(float from, float to);
    float Error(float deviation);
    Stroke UsualStroke(const Incoming& incoming);
    Stroke TaughtStroke(const Incoming& incoming);
    /// Under a point of the court, at the rackets' height.
    Vec2 OnScreen(float x, float z) const;

    void Plan(Stroke stroke);
    void Return();
    std::optional<Meeting> Foresee(Flight flight) const;
    void Serve();
    /// Up, down, up and down again: a double tap that ends with the finger on the screen.
    void Toss(int frame);
    /// Gets behind the meeting point, and swings when it is time.
    void Approach(const Meeting& meeting);
    void FollowThrough();

    Skill skill_;
    std::mt19937_64 random_;
    Hand hand_;
    Eye eye_;
    Ref<engine::Camera> camera_;

    Phase phase_ = Phase::Waiting;
    Stroke stroke_ = Stroke::Drive;
    /// The flight that it is answering; 0 for its own serve.
    int answering_ = -1;
    /// Since it saw the waiting ball turn white.
    int framesSinceGate_ = 0;
    /// Drawn once for each stroke.
    float vigour_ = 1;
    float lateness_ = 0;
    Vec3 misplacement_{0};
    float aimX_ = 0;
    float serveX_ = 0;
    /// From the toss to the stroke.
    float tossSeconds_ = 0;
    /// Which way a curve is still to be drawn: -1, 0 or 1.
    float hook_ = 0;
};

} // namespace playtest
