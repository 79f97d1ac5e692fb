/*
 * Plays a match to its result and keeps what the commands report on it: score, longest rally,
 * lives lost by row and a digest of the ball's path. `PlayMatch` can play the same seed twice and
 * compare all the figures; the digest among them shows a difference even where score and rally
 * agree.
 */
#include "playtest/commands/Match.h"

#include "match/ball/BallBase.h"
#include "match/opponent/EnemyRacket.h"
#include "match/score/ScoreManager.h"
#include "playtest/MatchStage.h"
#include "support/Screenshot.h"

#include <fmt/format.h>

#include <bit>

namespace playtest {
namespace {

// Measured on the unscaled clock; a match that reaches it ends as not finished.
constexpr double LongestMatchSeconds = 2 * 60 * 60;
constexpr int FramesBetweenPictures = 8;
constexpr int MostPictures = 120;

/// FNV-1a over the exact positions.
class PathDigest {
public:
    // Each axis goes in as one 32-bit word, not byte by byte, so digests compare only with each
    // other. The bits are taken as they are: a change in the last one counts.
    void Add(Vec3 position) {
        for (int axis = 0; axis < 3; ++axis) {
            hash_ = (hash_ ^ std::bit_cast<std::uint32_t>(position[axis])) * 0x100000001B3U;
        }
    }

    std::string Text() const { return fmt::format("{:016x}", hash_); }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325U;
};

Report PlayOnce(const MatchOptions& options) {
    const MatchRecord match =
        PlayWholeMatch(options.seed, Player::SkillNamed(options.skill, Player::Casual), options.screenshots);
    Report report{{{"finished", match.finished},
                   {"score", match.score},
                   {"longest_rally", match.longestRally},
                   {"digest", match.digest}}};
    report.Require(match.finished, "the match did not reach its result");
    report.Require(match.longestRally > 1, "no ball was ever returned");
    report.TakeFaults(match.faults);
    return report;
}

} // namespace

MatchRecord PlayWholeMatch(std::uint64_t seed, Player::Skill skill, const std::string& screenshots) {
    MatchStage stage(seed, skill);
    stage.LoadMatch();

    MatchRecord match;
    PathDigest digest;
    int pictures = 0;
    int lives = stage.score->life;
    while (!MatchStage::ResultIsShown() && Time::UnscaledNow() < LongestMatchSeconds) {
        stage.Play();
        digest.Add(stage.ball->Position());
        match.longestRally = std::max(match.longestRally, stage.ball->rallyCount);
        // `exchange` hands back the former count while storing the new one. Going from 3 lives to
        // 2 compares 2 < 3 and books a loss; a life gained only updates the count.
        if (stage.score->life < std::exchange(lives, stage.score->life)) {
            ++match.livesLost[stage.enemy->AINumber()];
        }

        // Only a running rally is pictured, at frame counts divisible by 8, which leaves out
        // serves and dialogs.
        const bool pictureIsDue =
            !stage.ball->rallyEnd && stage.ball->play && Time::FrameCount() % FramesBetweenPictures == 0;
        if (!screenshots.empty() && pictureIsDue && pictures < MostPictures) {
            support::Screenshot(fmt::format("{}/{:03}.png", screenshots, pictures++));
        }
    }
    match.finished = MatchStage::ResultIsShown();
    match.score = stage.score->score;
    match.digest = digest.Text();
    stage.ReportFaults(match.faults);
    return match;
}

Report PlayMatch(const MatchOptions& options) {
    Report report = PlayOnce(options);
    if (options.twice) {
        report.Require(PlayOnce(options).figures == report.figures, "the same seed gave another match");
    }
    return report;
}

} // namespace playtest
