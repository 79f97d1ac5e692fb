#pragma once

#include "engine/Prelude.h"
#include "match/racket/ShotModel.h"
#include "support/LogRecorder.h"

#include <optional>

class BallBase;
class EnemyRacket;
class PlayerRacket;

namespace playtest {

/// Follows a court frame by frame, and tells how each shot ended.
class Umpire {
public:
    struct Shot {
        enum class Outcome { Landed, Failed, Let };

        bool byPlayer = false;
        /// Its place in the rally; the serve is 1.
        int number = 0;
        Vec3 from{0};
        Vec3 velocity{0};
        /// Of the player's shot.
        HitNumber kind = HitNumber::Drive;
        bool cut = false;
        bool tossed = false;
        /// The opponent's shot was rolled as a miss.
        bool mishit = false;

        Outcome outcome = Outcome::Failed;
        Vec3 end{0};
        /// How far to the side of its first line it ended.
        float bend = 0;
    };

    /// Of the loaded match. The log tells which of the opponent's shots are misses.
    explicit Umpire(const support::LogRecorder& log);

    /// After each frame. Gives the shot that has just landed or failed, if one has.
    std::optional<Shot> Watch();

private:
    Shot Begin() const;
    bool MissWasLogged() const;

    const support::LogRecorder& log_;
    Ref<BallBase> ball_;
    Ref<PlayerRacket> player_;
    Ref<EnemyRacket> enemy_;
    std::optional<Shot> inFlight_;
    int hits_ = 0;
    std::size_t linesRead_;
};

} // namespace playtest
