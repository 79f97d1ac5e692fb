#include "playtest/commands/Shots.h"

#include "match/ball/BallBase.h"
#include "match/control/PlayGameController.h"
#include "match/master/MstData.h"
#include "match/opponent/EnemyAI.h"
#include "match/opponent/EnemyRacket.h"
#include "match/racket/PlayerRacket.h"
#include "match/score/ScoreManager.h"
#include "playtest/MatchStage.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using Shot = Umpire::Shot;

struct Exercise {
    const char* name;
    Stroke stroke;
    double leastShare;
};

constexpr std::array<Exercise, 9> Exercises{{
    {"drive", Stroke::Drive, 0.9},
    {"smash", Stroke::Smash, 0.9},
    {"cut", Stroke::Cut, 0.85},
    {"curve", Stroke::Curve, 0.8},
    {"drop", Stroke::Drop, 0.7},
    {"stop", Stroke::Stop, 0.7},
    {"serve_weak", Stroke::ServeWeak, 0.95},
    {"serve_direct", Stroke::ServeDirect, 0.95},
    {"serve_toss", Stroke::ServeToss, 0.95},
}};

constexpr double LeastOpponentServeShare = 0.98;
constexpr double LeastOpponentRallyShare = 0.92;
/// In metres by the landing: more than the ball's width as it is drawn.
constexpr double LeastVisibleBend = 0.08;
/// By how much the share of points won must fall from the first ten opponents to the strong ones.
constexpr double LeastLadderSlope = 0.1;

/// An exercise that has not had its strokes after this many points each is given up.
constexpr int MostPointsPerStroke = 10;
/// The rallies' strokes, of which each has its share of the balls that it was meant for.
constexpr std::size_t RallyStrokes = 6;
/// Each of the opponents' styles is met on the first rows of the ladder for at least so many points.
constexpr int LeastPointsPerStyle = 200;
constexpr int StyleRows = 30;
constexpr double LongestPointSeconds = 600;

/// The mean of some values.
struct Mean {
    void Add(double value) {
        sum += value;
        ++count;
    }

    double Value() const { return count == 0 ? 0 : std::round(sum / count * 1000) / 1000; }

    double sum = 0;
    int count = 0;
};

std::string Text(Vec3 vector) {
    return fmt::format("{:5.2f} {:5.2f} {:5.2f}", vector.x, vector.y, vector.z);
}

bool IsServe(Stroke stroke) {
    return stroke >= Stroke::ServeWeak;
}

/// The game made of the player's movement the stroke that was meant.
bool CameOutAs(const Shot& shot, Stroke stroke) {
    constexpr float WeakServeY = -2.5F;

    if (IsServe(stroke) != (shot.number == 1) || shot.cut != (stroke == Stroke::Cut)) {
        return false;
    }
    switch (stroke) {
    case Stroke::Smash:
        return shot.kind == HitNumber::Smash;
    case Stroke::Drop:
        return shot.kind == HitNumber::DropShot;
    case Stroke::Stop:
        return shot.kind == HitNumber::Stop;
    case Stroke::ServeWeak:
        return shot.velocity.y == WeakServeY;
    case Stroke::ServeDirect:
    case Stroke::ServeToss:
        return shot.velocity.y != WeakServeY && shot.tossed == (stroke == Stroke::ServeToss);
    default:
        return shot.kind == HitNumber::Drive;
    }
}

/// Single points against chosen rows of the ladder, both sides fresh for each.
class Practice : public MatchStage {
public:
    Practice(const ShotsOptions& options, Player::Skill skill) : MatchStage(options.seed, skill) { LoadMatch(); }

    /// Hands each shot to `see`, and tells whether the player won.
    bool PlayPoint(int row, const std::function<void(const Shot&)>& see) {
        const double deadline = Time::Now() + LongestPointSeconds;
        const auto playWhile = [&](const auto& condition) {
            while (condition()) {
                if (const std::optional<Shot> shot = Play(); shot && shot->outcome != Shot::Outcome::Let) {
                    see(*shot);
                }
                if (Time::Now() > deadline) {
                    throw std::runtime_error(fmt::format("a point did not end: hit {}, the ball at {}",
                                                         ball->rallyCount, Text(ball->Position())));
                }
            }
        };
        playWhile([this] { return ball->rallyEnd || controller->pause; });
        Refresh(row);
        playWhile([this] { return !ball->rallyEnd; });
        return controller->pointIsPlayer;
    }

private:
    void Refresh(int row) {
        score->life = 2;
        score->score = 0;
        enemy->SetAINumber(row);
        enemy->Initialize();
        enemy->StartSet();
        const Ref<PlayerRacket> racket = enemy->player;
        racket->stamina = racket->maxStamina;
        racket->StatusCheck();
    }
};

/// Whole matches one after another, each from its first opponent, as they are played: stamina runs down and recovers as
/// the points go, and a point won brings the next opponent.
class Matches : public MatchStage {
public:
    Matches(std::uint64_t seed, Player::Skill skill) : MatchStage(seed, skill), ownChoice_(player.chooseStroke) {
        LoadMatch();
    }

    /// Plays until the player has met so many balls that the opponent landed on its half while it meant `stroke`, and
    /// tells the share of them that it landed on the far half as that stroke. A miss, a mis-hit and a stroke that came
    /// out as another count as not landed. A drop shot and a stop are meant only for a ball that allows them; for any
    /// other the player makes its own choice, which is not counted.
    Mean Count(Stroke stroke, int chances, int mostPoints, const std::function<void(const Shot&)>& describe) {
        // The point and the opponent's hit that the player last chose a stroke for.
        std::pair<int, int> chosenFor{-1, -1};
        player.chooseStroke = [&](const Player::Incoming& incoming) {
            chosenFor = {points_, ball->rallyCount};
            return Player::Allows(stroke, incoming) ? stroke : ownChoice_(incoming);
        };
        Mean landed;
        std::optional<std::pair<int, int>> chance;
        const auto settle = [&](bool hasLanded) {
            // A ball that went by before the player chose anything for it was meant for the stroke of the exercise.
            if (chosenFor != *chance || player.Intent() == stroke) {
                landed.Add(hasLanded);
            }
            chance.reset();
        };

        const int lastPoint = points_ + mostPoints;
        while (landed.count < chances && points_ < lastPoint) {
            const bool wasOver = ball->rallyEnd;
            const std::optional<Shot> shot = Play();
            if (shot && !shot->byPlayer && shot->outcome == Shot::Outcome::Landed) {
                chance = {points_, shot->number};
            } else if (shot && shot->byPlayer && chance) {
                const bool hasLanded = shot->outcome == Shot::Outcome::Landed && CameOutAs(*shot, stroke);
                settle(hasLanded);
                if (!hasLanded) {
                    describe(*shot);
                }
            }
            if (chance && ball->rallyEnd) {
                settle(false);
            }
            points_ += ball->rallyEnd && !wasOver ? 1 : 0;
            if (ResultIsShown()) {
                LoadMatch();
            }
        }
        player.chooseStroke = ownChoice_;
        return landed;
    }

private:
    const std::function<Stroke(const Player::Incoming&)> ownChoice_;
    int points_ = 0;
};

/// Spreads a run of points evenly over some rows.
int RowOfPoint(int point, int firstRow, int rows) {
    constexpr int Stride = 37;
    return firstRow + point * Stride % rows;
}

class ShotCount {
public:
    explicit ShotCount(const ShotsOptions& options)
        : options_(options),
          strokeSkill_(Player::SkillNamed(options.skill, Player::Practised)),
          pointSkill_(Player::SkillNamed(options.skill, Player::Casual)) {}

    Report Run() {
        {
            Practice practice(options_, strokeSkill_);
            for (const Exercise& exercise : Exercises) {
                RunExercise(practice, exercise);
            }
            practice.ReportFaults(report_);
        }
        Record("opponent_serve", opponentServes_, LeastOpponentServeShare);
        Record("opponent_rally", opponentShots_, LeastOpponentRallyShare);
        Record("curve_bend", bend_, LeastVisibleBend);
        CountChances();
        ClimbLadder();
        report_.figures["as_intended"] = intended_;
        return report_;
    }

private:
    void RunExercise(Practice& practice, const Exercise& exercise) {
        const bool isServe = IsServe(exercise.stroke);
        practice.player.chooseStroke = [&](const Player::Incoming&) {
            return isServe ? Stroke::Drive : exercise.stroke;
        };
        practice.player.chooseServe = [&] { return isServe ? exercise.stroke : Stroke::ServeDirect; };

        Mean landed;
        Mean intended;
        const auto see = [&](const Shot& shot) {
            if (!shot.byPlayer) {
                SeeOpponent(shot);
            } else if (practice.player.Intent() == exercise.stroke) {
                intended.Add(CameOutAs(shot, exercise.stroke));
                if (CameOutAs(shot, exercise.stroke)) {
                    Tally(exercise.name, landed, shot);
                }
                if (exercise.stroke == Stroke::Curve) {
                    bend_.Add(std::abs(shot.bend));
                }
            }
        };
        for (int point = 0; landed.count < options_.count && point < options_.count * MostPointsPerStroke; ++point) {
            practice.PlayPoint(RowOfPoint(point, 0, MstData::EnemyCount), see);
        }
        Record(exercise.name, landed, exercise.leastShare);
        intended_[exercise.name] = intended.Value();
    }

    void SeeOpponent(const Shot& shot) {
        if (shot.number == 1) {
            Tally("opponent_serve", opponentServes_, shot);
        } else if (!shot.mishit) {
            Tally("opponent_rally", opponentShots_, shot);
        }
    }

    void Tally(const char* name, Mean& landed, const Shot& shot) const {
        const bool hasLanded = shot.outcome == Shot::Outcome::Landed;
        landed.Add(hasLanded);
        if (!hasLanded) {
            Describe(name, shot);
        }
    }

    void Describe(std::string_view name, const Shot& shot) const {
        if (!options_.verbose) {
            return;
        }

        const char* outcome = shot.outcome == Shot::Outcome::Landed ? "landed" : shot.mishit ? "mishit" : "failed";
        fmt::print("{:14} {:8} {} hit {:2} from {}  at {}  ended {}\n", name, shot.byPlayer ? "player" : "opponent",
                   outcome, shot.number, Text(shot.from), Text(shot.velocity), Text(shot.end));
    }

    void CountChances() {
        Matches matches(options_.seed, strokeSkill_);
        nlohmann::ordered_json shares;
        for (const Exercise& exercise : std::span(Exercises).first(RallyStrokes)) {
            const auto describe = [&](const Shot& shot) { Describe(fmt::format("chance_{}", exercise.name), shot); };
            const Mean landed =
                matches.Count(exercise.stroke, options_.count, options_.count * MostPointsPerStroke, describe);
            shares[exercise.name] = {{"share", landed.Value()}, {"chances", landed.count}};
            report_.Require(landed.count >= options_.count,
                            fmt::format("{} was meant for only {} balls", exercise.name, landed.count));
        }
        report_.figures["per_chance"] = shares;
        matches.ReportFaults(report_);
    }

    void ClimbLadder() {
        Practice practice(options_, pointSkill_);
        const auto pointsWon = [&](int firstRow, int rows) {
            Mean won;
            for (int point = 0; point < options_.count; ++point) {
                Shot last;
                won.Add(practice.PlayPoint(RowOfPoint(point, firstRow, rows), [&](const Shot& shot) { last = shot; }));
                Describe(fmt::format("last_{}", firstRow), last);
            }
            report_.figures["points_won"][fmt::format("rows_{}_{}", firstRow, firstRow + rows - 1)] = won.Value();
            return won.Value();
        };
        const double first = pointsWon(0, 10);
        const double middle = pointsWon(40, 20);
        const double last = pointsWon(100, 100);
        report_.Require(first > middle && first - last >= LeastLadderSlope, "the ladder does not get harder");
        CompareStyles(practice);
        practice.ReportFaults(report_);
    }

    /// The share of points won against each style, on the first rows that play it.
    void CompareStyles(Practice& practice) {
        std::map<std::string, std::vector<int>> rowsByStyle;
        for (int row = 0; row < StyleRows; ++row) {
            rowsByStyle[EnemyAI::AimText(row)].push_back(row);
        }
        nlohmann::ordered_json shares;
        const int points = std::max(options_.count, LeastPointsPerStyle);
        for (int style = 0; style < EnemyMst::StyleCount; ++style) {
            const std::string name = EnemyAI::AimText(StyleRow(style));
            const std::vector<int>& rows = rowsByStyle[name];
            if (rows.empty()) {
                report_.faults.push_back(fmt::format("no row below {} plays {}", StyleRows, name));
                continue;
            }
            Mean won;
            for (int point = 0; point < points; ++point) {
                won.Add(practice.PlayPoint(rows[static_cast<std::size_t>(point) % rows.size()], [](const Shot&) {}));
            }
            shares[name] = won.Value();
        }
        report_.figures["styles_rows_0_29"] = shares;
    }

    /// Any row whose favourite style is this one, for its name.
    static int StyleRow(int style) {
        for (int row = 0; row < MstData::EnemyCount; ++row) {
            if (static_cast<int>(MstData::EnemyMsts()[static_cast<std::size_t>(row)].aim) == style) {
                return row;
            }
        }
        throw std::logic_error(fmt::format("no row plays style {}", style));
    }

    void Record(const char* name, const Mean& mean, double least) {
        report_.figures[name] = mean.Value();
        report_.Require(mean.count >= options_.count, fmt::format("{} was seen only {} times", name, mean.count));
        report_.Require(mean.Value() >= least, fmt::format("{} is {}, below {}", name, mean.Value(), least));
    }

    const ShotsOptions& options_;
    Player::Skill strokeSkill_;
    Player::Skill pointSkill_;
    Report report_;
    nlohmann::ordered_json intended_;
    Mean opponentServes_;
    Mean opponentShots_;
    Mean bend_;
};

} // namespace

Report PlayShots(const ShotsOptions& options) {
    return ShotCount(options).Run();
}

} // namespace playtest
