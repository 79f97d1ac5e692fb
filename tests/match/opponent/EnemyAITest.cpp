/*
 * Checks how an opponent picks a style of play and turns it into a shot or a serve position. The
 * fixture lends the AI a private copy of a ladder row, so a case can set the level without
 * touching the shared table. Where chance is involved, wins are counted or the extremes of many
 * draws are compared with a range. The last case takes a row by its number instead.
 */
#include "match/opponent/EnemyAI.h"

#include "match/master/MstData.h"
#include "support/Fixture.h"
#include "support/Matchers.h"

#include <map>

namespace {

using Style = EnemyAI::Style;
using support::IsNear;

class OpponentMind : public support::EngineTest {
protected:
    /// An opponent of that level with no favourite style.
    void Become(int level) {
        row.level = level;
        // Without this the copied first row would bring its own 69 points for one style into the
        // choice.
        row.aimPoint.fill(0);
        row.power = 30;
        ai.enemyMst = &row;
    }

    /// The least and the greatest of many draws.
    static std::pair<float, float> Spread(const std::function<float()>& draw) {
        // With 2000 even draws over a width of 1.3, neighbours lie about 0.00065 apart, so the
        // extremes fall well within the 0.01 that IsAbout allows.
        std::vector<float> values(2000);
        std::generate(values.begin(), values.end(), draw);
        std::sort(values.begin(), values.end());
        return {values.front(), values.back()};
    }

    static auto IsAbout(float least, float greatest) {
        return testing::Pair(testing::FloatNear(least, 0.01F), testing::FloatNear(greatest, 0.01F));
    }

    // Declared before ai, which holds a pointer to it, so the row outlives its user.
    EnemyMst row = MstData::EnemyMsts().front();
    EnemyAI ai;
};

TEST_F(OpponentMind, TheSituationChoosesTheStyle) {
    // Situations are filled by position, so the order of their fields matters. The last two rows
    // straddle a limit: player1Position z 1.4 gives EdgeAim, 1.6 gives Speed.
    struct Case {
        int level;
        EnemyAI::Situation situation;
        Style expected;
    };
    // clang-format off
    const Case cases[]{
        {2, {3, 0,  {0, 0, 1.8F},    {0, 0, -1.6F},    {0, 1, 0}}, Style::CenterAim},
        {3, {3, 0,  {0, 0, 1.6F},    {0, 0, -1.8F},    {0, 1, 0}}, Style::DropShot},
        {3, {3, 0,  {0, 0, 1.6F},    {0, 0, -1.6F},    {0, 1.1F, 0}}, Style::Speed},
        {5, {3, 0,  {0, 0, 1.6F},    {0.4F, 0, -1.6F}, {0, 1, 0}}, Style::CenterAim},
        {5, {10, 5, {0.4F, 0, 1.6F}, {0.4F, 0, -1.6F}, {0, 1, 0}}, Style::OppositeSide},
        {7, {3, 0,  {0, 0, 1.4F},    {0, 0, -1.6F},    {0, 1, 0}}, Style::EdgeAim},
        {7, {3, 0,  {0, 0, 1.6F},    {0, 0, -1.6F},    {0, 1, 0}}, Style::Speed},
    };
    // clang-format on
    for (const Case& each : cases) {
        Become(each.level);
        EXPECT_EQ(ai.GetStyle(each.situation), each.expected) << "case " << &each - cases;
    }
}

TEST_F(OpponentMind, TiesFavourLaterStylesAndAnUnknownLevelWeighsNothing) {
    Become(8);
    std::map<Style, int> wins;
    for (int i = 0; i < 4000; ++i) {
        ++wins[ai.GetStyle({.player1Position = {0, 0, 1.6F}})];
    }
    // A coin toss at each tie gives the last style 1/2 of the 4000 wins, the one before it 1/4 and
    // the first two 1/64 each, about 62, so all seven turn up.
    EXPECT_EQ(wins.size(), 7U);
    EXPECT_NEAR(wins[Style::DropShot], 2000, 150);
    EXPECT_NEAR(wins[Style::Lob], 1000, 150);
    EXPECT_EQ(AIParameter::LevelPlayStyle(8), "");
    EXPECT_EQ(AIParameter::AimBall(Style::Lob), "ロブ");
}

TEST_F(OpponentMind, EachStyleHasItsLiftItsSpeedAndItsPartOfTheTable) {
    struct Case {
        Style style;
        Vec3 liftAndSpeed;
        float leftmost;
        float rightmost;
    };
    const Case cases[]{
        {Style::AimPlayer, {0, 3, -3.24F}, 0.3F, 0.3F},     {Style::OppositeSide, {0, 3.35F, -3.24F}, -0.65F, 0},
        {Style::CenterAim, {0, 3.35F, -3.24F}, 0, 0},       {Style::EdgeAim, {0, 3.35F, -3.24F}, -0.65F, 0.65F},
        {Style::Speed, {0, 3.0333F, -4.5F}, -0.65F, 0.65F}, {Style::Lob, {0, 3.3F, -3.7F}, -0.65F, 0.65F},
        {Style::DropShot, {0, 3.3F, -3.1F}, -0.65F, 0.65F},
    };
    Become(1);
    const Vec3 own{0.2F, 1, 2.7F};
    for (const Case& each : cases) {
        SCOPED_TRACE(AIParameter::AimBall(each.style));
        const auto aim = [&] { return ai.GetResultPower({0, 3, -3}, own, {0.3F, 1, -1.7F}, each.style); };
        // The sideways part is random for five of the seven styles, so it is masked here and
        // checked by its range below.
        EXPECT_THAT(aim() * Vec3(0, 1, 1), IsNear(each.liftAndSpeed));
        EXPECT_THAT(Spread([&] { return own.x + aim().x; }), IsAbout(each.leftmost, each.rightmost));
    }

    // abs folds both edges onto one side. Level 1 hits 0.65 exactly; level 7 may also land further
    // in, down to 0.371.
    const auto fromCentre = [&] { return std::abs(ai.AimHit({0, 3, -3}, {}, {}, Style::EdgeAim).x); };
    EXPECT_THAT(Spread(fromCentre), IsAbout(0.65F, 0.65F));
    Become(7);
    EXPECT_THAT(Spread(fromCentre), IsAbout(0.371F, 0.65F));
}

TEST_F(OpponentMind, BetterOpponentsServeFromTheSideThatThePlayerHasLeft) {
    const auto serveSpread = [&](int level, float playerX) {
        Become(level);
        return Spread([&] { return ai.ServeMovePosX({playerX, 1, -1.7F}); });
    };
    // Level 2 stays in the middle and level 4 uses the whole width. Levels 5 and 7 take the half
    // away from the player: x 0.5 gives -0.55 to 0.
    EXPECT_THAT(serveSpread(2, 0.5F), IsAbout(0, 0));
    EXPECT_THAT(serveSpread(4, 0.5F), IsAbout(-0.55F, 0.55F));
    EXPECT_THAT(serveSpread(5, 0.5F), IsAbout(-0.55F, 0));
    EXPECT_THAT(serveSpread(7, -0.5F), IsAbout(0, 0.55F));
}

TEST_F(OpponentMind, ARowBeyondTheLadderIsItsLast) {
    // Number 500 is past the 200 rows and is held to the last index, 199.
    ai.SetEnemyNumber(500);
    ai.AIInstance();
    EXPECT_EQ(ai.enemyMst->EnemyId, 199);

    Style style{};
    const Vec3 shot =
        ai.AIThink({.player1Position = {0, 1, 1.6F}, .player2Position = {0, 1, -1.6F}}, {0, 3, -3}, style);
    EXPECT_EQ(style, Style::Speed);
    EXPECT_FLOAT_EQ(shot.z, -4.5F);
}

} // namespace
