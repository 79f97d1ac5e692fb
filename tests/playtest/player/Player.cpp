#include "playtest/player/Player.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "match/ball/BallBase.h"
#include "match/ball/BallIntervalMove.h"
#include "match/camera/CameraMove.h"
#include "playtest/player/Teachings.h"
#include "scenes/court/MatchTuning.h"
#include "support/Stage.h"

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr float FrameSeconds = support::Stage::FrameSeconds;
/// The racket touches a ball that is this far in front of it.
constexpr float RacketReach = 0.2F;
constexpr float ReadyZ = -1.9F;
constexpr float ShortBallDepth = 0.62F;
constexpr float DropShotDepth = 1.8F;
constexpr int TossFrames = 15;
/// The cut lesson: "Start over the table, and pull back slowly as the ball bounces." The pull starts short of the
/// table's end, or behind the bounce, far enough for the ball to have to catch the racket up; and a moment before the
/// bounce, so that the racket is moving by the time that it does.
constexpr float CutStartDepth = 1.2F;
constexpr float CutLead = 0.1F;
constexpr int CutHeadStartFrames = 15;

constexpr std::array<std::pair<std::string_view, Player::Skill>, 3> NamedSkills{{
    {"practised", Player::Practised},
    {"casual", Player::Casual},
    {"person", Player::Person},
}};

/// A swing along the table. Its middle is meant to meet the ball, but for a cut's, which begins as the ball bounces.
struct Swing {
    float metres;
    int frames;
};

/// By `Stroke`.
constexpr std::array<Swing, 9> Swings{{
    {0.7F, 12},
    {1.25F, 4},
    {-0.4F, 80},
    {0.45F, 8},
    {0, 12},
    {0, 12},
    {0.5F, 16},
    {0.9F, 7},
    {0.9F, 7},
}};

Player::Incoming Assess(Flight flight) {
    Player::Incoming incoming;
    for (; flight.bounces < 2 && flight.IsAlive(); flight.Advance()) {
        if (flight.bounces == 0) {
            incoming.landingDepth = -flight.position.z;
        } else {
            incoming.peakHeight = std::max(incoming.peakHeight, flight.position.y);
            incoming.carries = incoming.carries || (-flight.position.z > DropShotDepth && flight.position.y > 0.8F);
        }
    }
    return incoming;
}

} // namespace

Player::Player(std::uint64_t seed, Skill skill) : skill_(skill), random_(seed), eye_(skill.reactionFrames) {
    chooseStroke = [this](const Incoming& incoming) {
        return skill_.hasTakenLessons ? TaughtStroke(incoming) : UsualStroke(incoming);
    };
    chooseServe = [this] {
        const float roll = Uniform(0, 1);
        return roll < 0.3F ? Stroke::ServeWeak : roll < 0.8F ? Stroke::ServeDirect : Stroke::ServeToss;
    };
}

Player::Skill Player::SkillNamed(std::string_view name, Skill otherwise) {
    if (name.empty()) {
        return otherwise;
    }
    const auto named = std::ranges::find(NamedSkills, name, &std::pair<std::string_view, Skill>::first);
    if (named == NamedSkills.end()) {
        throw std::invalid_argument(fmt::format("no skill is called {}", name));
    }
    return named->second;
}

std::vector<std::string> Player::SkillNames() {
    std::vector<std::string> names;
    for (const auto& [name, skill] : NamedSkills) {
        names.emplace_back(name);
    }
    return names;
}

bool Player::Allows(Stroke stroke, const Incoming& incoming) {
    return (stroke != Stroke::Drop || incoming.carries) &&
           (stroke != Stroke::Stop || incoming.landingDepth <= ShortBallDepth);
}

void Player::Enter() {
    camera_ = engine::Scene::Find<CameraMove>()->GetMainCamera();
    // The ball as it is drawn: its model, which glides in before a serve and turns white when the serve may be made.
    const Node model = engine::Scene::Find<BallBase>()->GetNode().GetInChildren<BallIntervalMove>()->GetNode();
    eye_.Enter(model, model.Get<engine::MeshRenderer>(), camera_);
    phase_ = Phase::Waiting;
    answering_ = -1;
}

float Player::Uniform(float from, float to) {
    return std::uniform_real_distribution(from, to)(random_);
}

float Player::Error(float deviation) {
    return std::normal_distribution(0.0F, deviation)(random_);
}

Stroke Player::UsualStroke(const Incoming& incoming) {
    const float roll = Uniform(0, 1);
    if (roll < (taught::SitsUp(incoming) ? 0.25F : 0.08F)) {
        return Stroke::Smash;
    }
    return roll < 0.8F ? Stroke::Drive : roll < 0.88F ? Stroke::Curve : roll < 0.95F ? Stroke::Cut : Stroke::Stop;
}

Stroke Player::TaughtStroke(const Incoming& incoming) {
    for (const Teaching& teaching : Teachings) {
        if (teaching.suits(incoming) && Allows(teaching.stroke, incoming) && Uniform(0, 1) < teaching.share) {
            return teaching.stroke;
        }
    }
    return Stroke::Drive;
}

Vec2 Player::OnScreen(float x, float z) const {
    return camera_->WorldToScreenPoint({x, scenes::tuning::RacketHeight, z});
}

void Player::Act() {
    eye_.Look();
    // A ball held up at either end is a new rally's.
    if (eye_.SeesWaitingBall() && answering_ != 0) {
        answering_ = -1;
    }
    const bool ballWaitsHere = (eye_.SeesWaitingBall() || eye_.SeesGhost()) && eye_.SeesNoFlight();
    const bool isServing = answering_ == 0 && phase_ == Phase::Preparing && eye_.SeesNoFlight();

    if (phase_ == Phase::Swinging) {
        FollowThrough();
    } else if ((ballWaitsHere || isServing) && eye_.Position().z < 0) {
        Serve();
    } else if (eye_.SeesIncoming() && (eye_.FlightsSeen() != answering_ || phase_ == Phase::Preparing)) {
        Return();
    } else {
        phase_ = Phase::Waiting;
        // The hand drifts back once it has seen the ball leave. After a curve it waits for the landing, since coming
        // back would straighten the ball again.
        const bool curveIsInFlight = stroke_ == Stroke::Curve && eye_.SeesOutgoing() && eye_.BouncesSeen() == 0;
        if (!eye_.SeesIncoming() && !curveIsInFlight) {
            hand_.Reach(OnScreen(0, ReadyZ), skill_.handSpeed / 3);
        }
    }
}

void Player::Plan(Stroke stroke) {
    phase_ = Phase::Preparing;
    stroke_ = stroke;
    vigour_ = Uniform(0.85F, 1.25F);
    lateness_ = Error(skill_.timingError);
    misplacement_ = {Error(skill_.placeError), 0, Error(skill_.placeError)};
    aimX_ = Uniform(-0.45F, 0.45F) + Error(skill_.aimError);
    hook_ = 0;
}

// The rally

void Player::Return() {
    const Flight seen = eye_.Judge();
    if (answering_ != seen.hit) {
        // The stroke is chosen once the flight can be judged.
        if (!eye_.HasJudged()) {
            return;
        }
        answering_ = seen.hit;
        const Incoming incoming = Assess(seen);
        const Stroke wish = chooseStroke(incoming);
        Plan(Allows(wish, incoming) ? wish : Stroke::Drive);
    }
    if (const std::optional<Meeting> meeting = Foresee(seen)) {
        Approach(*meeting);
    }
}

/// A stop is played off the bounce, and a cut begun there; a drop shot is played from well back, and the rest at the
/// top of the bounce or behind the table, whichever comes first. Nothing for a ball that is going out.
std::optional<Player::Meeting> Player::Foresee(Flight flight) const {
    constexpr float StanceDepth = 1.55F;

    for (; flight.IsAlive(); flight.Advance()) {
        const float depth = -flight.position.z;
        const bool reached = stroke_ == Stroke::Drop ? depth > DropShotDepth || flight.bounces > 1
                                                     : depth > StanceDepth || flight.velocity.y <= 0;
        if (flight.bounces > 0 && (stroke_ == Stroke::Stop || stroke_ == Stroke::Cut || reached)) {
            return Meeting{flight.time, flight.position};
        }
    }
    return std::nullopt;
}

void Player::Approach(const Meeting& meeting) {
    constexpr float AimDepth = 0.9F;

    const auto [metres, usualFrames] = Swings[static_cast<std::size_t>(stroke_)];
    const Vec3 ball = meeting.position + misplacement_;
    // A curve starts off straight, and is drawn towards the middle. A cut is pulled away from its aim.
    const float aimX = stroke_ == Stroke::Curve ? ball.x : aimX_;
    const float slope = (aimX - ball.x) / (AimDepth - ball.z);
    const Vec2 along = Vec2(slope, 1) * metres * vigour_;
    const bool pulls = stroke_ == Stroke::Cut;
    const float reach = stroke_ == Stroke::Stop ? 0 : RacketReach;
    const Vec2 start =
        pulls ? Vec2(ball.x, std::min(-CutStartDepth, meeting.position.z - reach - CutLead) + misplacement_.z)
              : Vec2(ball.x, ball.z - reach) - along / 2.0F;
    const Vec2 from = OnScreen(start.x, start.y);
    const Vec2 by = OnScreen(start.x + along.x, start.y + along.y) - from;
    const int frames = Hand::SweepFrames(by, usualFrames, skill_.topSpeed);

    const float framesToMeeting = pulls ? CutHeadStartFrames : static_cast<float>(frames) / 2;
    const double swingTime = meeting.time + lateness_ - framesToMeeting * FrameSeconds;
    if (Time::Now() + FrameSeconds < swingTime || !hand_.IsDown()) {
        hand_.Reach(from, skill_.handSpeed);
        return;
    }
    phase_ = Phase::Swinging;
    hook_ = stroke_ != Stroke::Curve ? 0 : ball.x > 0 ? -1 : 1;
    hand_.BeginSweep(by, frames);
    hand_.Sweep();
}

void Player::FollowThrough() {
    constexpr float HookMetres = 0.9F;
    constexpr int HookFrames = 8;

    if (!hand_.IsSweeping() && hook_ != 0) {
        const Vec2 by = OnScreen(std::exchange(hook_, 0) * HookMetres, -1.3F) - OnScreen(0, -1.3F);
        hand_.BeginSweep(by, Hand::SweepFrames(by, HookFrames, skill_.topSpeed));
    }
    if (hand_.IsSweeping()) {
        hand_.Sweep();
    } else {
        phase_ = Phase::Recovering;
    }
}

// The serve

void Player::Serve() {
    constexpr int FramesToSettle = 25;

    if (phase_ != Phase::Preparing || answering_ != 0) {
        answering_ = 0;
        Plan(chooseServe());
        serveX_ = Uniform(-0.5F, 0.5F);
        tossSeconds_ = Uniform(0.3F, 1);
        misplacement_.x = 0;
        framesSinceGate_ = 0;
    }
    // The serve may be made once the ball has turned white, which the eye sees late already.
    framesSinceGate_ = eye_.SeesGhost() ? 0 : framesSinceGate_ + 1;

    const int framesSinceTap = framesSinceGate_ - FramesToSettle;
    const bool tosses = stroke_ == Stroke::ServeToss;
    if (tosses && framesSinceTap >= 0 && framesSinceTap <= TossFrames) {
        Toss(framesSinceTap);
        return;
    }
    const float wait = tosses ? TossFrames * FrameSeconds + tossSeconds_ : 0.2F;
    const double serveTime = Time::Now() + wait - static_cast<float>(framesSinceTap) * FrameSeconds;
    Approach({serveTime, {serveX_, 0, eye_.Position().z}});
}

void Player::Toss(int frame) {
    if (frame % (TossFrames / 3) == 0) {
        hand_.IsDown() ? hand_.Lift() : hand_.Press();
    }
}

} // namespace playtest
