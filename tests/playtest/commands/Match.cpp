#include "playtest/commands/Match.h"

#include "match/ball/BallBase.h"
#include "match/control/GameControllerBase.h"
#include "match/score/ScoreManager.h"
#include "playtest/MatchStage.h"
#include "support/Screenshot.h"

#include <fmt/format.h>

#include <bit>

namespace playtest {
namespace {

constexpr double LongestMatchSeconds = 2 * 60 * 60;
constexpr int FramesBetweenPictures = 8;
constexpr int MostPictures = 120;

/// FNV-1a over the exact positions.
class PathDigest {
public:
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
    MatchStage stage(options.seed, Player::Casual);
    stage.LoadMatch();

    const auto resultIsShown = [] { return *GameControllerBase::gameEnd && MatchStage::FindVisible("Result Dialog"); };
    PathDigest digest;
    int longestRally = 0;
    int pictures = 0;
    while (!resultIsShown() && Time::UnscaledNow() < LongestMatchSeconds) {
        stage.Play();
        digest.Add(stage.ball->Position());
        longestRally = std::max(longestRally, stage.ball->rallyCount);

        const bool pictureIsDue =
            !stage.ball->rallyEnd && stage.ball->play && Time::FrameCount() % FramesBetweenPictures == 0;
        if (!options.screenshots.empty() && pictureIsDue && pictures < MostPictures) {
            support::Screenshot(fmt::format("{}/{:03}.png", options.screenshots, pictures++));
        }
    }

    Report report{{{"finished", resultIsShown()},
                   {"score", stage.score->score},
                   {"longest_rally", longestRally},
                   {"digest", digest.Text()}}};
    report.Require(resultIsShown(), "the match did not reach its result");
    report.Require(longestRally > 1, "no ball was ever returned");
    stage.ReportFaults(report);
    return report;
}

} // namespace

Report PlayMatch(const MatchOptions& options) {
    Report report = PlayOnce(options);
    if (options.twice) {
        report.Require(PlayOnce(options).figures == report.figures, "the same seed gave another match");
    }
    return report;
}

} // namespace playtest
