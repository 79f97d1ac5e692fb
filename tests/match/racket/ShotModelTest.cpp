/*
 * Checks the arithmetic that turns a racket swing into a shot, for rallies, serves and cuts. A
 * Case pairs a swing and a ball position with the shot they must give; StrokeOf adds the same
 * scatter, power and rank to each, so differences between rallies come from swing and ball alone.
 */
#include "match/racket/ShotModel.h"

#include "support/Matchers.h"

namespace {

using support::IsNear;

struct Case {
    const char* name;
    Vec3 swing;
    Vec3 ball;
    ShotModel::Shot expected;
};

ShotModel::Stroke StrokeOf(const Case& each) {
    return {.swing = each.swing, .ballPosition = each.ball, .scatter = 0.05F, .power = 0.4F, .powerRank = 10};
}

void ExpectShot(const ShotModel::Shot& shot, const Case& each) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(shot.kind, each.expected.kind);
    EXPECT_THAT(shot.velocity, IsNear(each.expected.velocity));
    EXPECT_NEAR(shot.downForce, each.expected.downForce, 1e-6F);
    EXPECT_EQ(shot.cutForce, each.expected.cutForce);
}

// Forward swing speed picks the kind: z 0.1 is still a touch, 0.5 and 1.5 are drives, 2 is a
// smash. A drive without sideways swing leaves at x 0.05, the scatter itself, while the straight
// smash stays at 0.
TEST(ShotModel, TheSwingsSpeedAndTheBallsPlaceMakeTheRallyShot) {
    using enum HitNumber;
    // clang-format off
    const Case cases[]{
        {"the fastest touch, scooped", {0.02F, 0, 0.1F}, {0, 0.7F, -2},     {DropShot, {0.02F, 3.3F, 2.59F}, 0.0008F, -0.005F}},
        {"a still racket",             {0, 0, 0},        {0, 1, -1.6F},     {Stop, {0, 2.4F, 2.7F}, -0.0004F, -0.01F}},
        {"the fastest drive",          {0.3F, 0, 1.5F},  {0, 0.9F, -1.6F},  {Drive, {0.75F, 1.92F, 3.4F}, 0.0018667F}},
        {"a high drive near the net",  {0, 0, 0.5F},     {0, 1.2F, -0.8F},  {Drive, {0.05F, 0.6503F, 3.4F}, 0.0016F}},
        {"a scooped drive",            {0, 0, 0.5F},     {0, 0.7F, -2},     {Drive, {0.05F, 3.21F, 3.4F}, 0.0026F, -0.005F}},
        {"a straight smash",           {0, 0, 2},        {0, 1.2F, -1.54F}, {Smash, {0, 0.45F, 4.4F}, 0.0051846F}},
        {"a low smash across",         {-0.5F, 0, 2},    {0, 0.9F, -0.8F},  {Smash, {-0.95F, 1.7003F, 4.4F}, 0.0082615F}},
    };
    // clang-format on
    for (const Case& each : cases) {
        ExpectShot(ShotModel().Rally(StrokeOf(each)), each);
    }
}

TEST(ShotModel, AServeIsWeakDirectOrTossedAndHasATopSpeed) {
    // The expected kind is left out of the serve cases, so a serve must carry Shot's default kind.
    const Case weak{"weak", {0.1F, 0, 0.4F}, {0, 1.3F, -1.4F}, {.velocity = {0.1F, -2.5F, 2.5F}}};
    const Case direct{
        "direct", {0.5F, 0, 4}, {0, 1.1F, -1.4F}, {.velocity = {0.95F, -3, 4.5F}, .downForce = 0.0166667F}};
    const Case tossed{"tossed", {0, 0, 1}, {0, 1.3F, -1.4F}, {.velocity = {0.05F, -3, 2.5F}, .downForce = 0.009F}};
    ExpectShot(ShotModel().Serve(StrokeOf(weak), true), weak);
    ExpectShot(ShotModel().Serve(StrokeOf(direct), false), direct);
    ExpectShot(ShotModel().Serve(StrokeOf(tossed), true), tossed);
}

TEST(ShotModel, ACutGoesAgainstThePullAndKicksByItsSlant) {
    // A quarter of the swing remains, with its sideways part turned round: -0.2 becomes 0.05. With
    // 0.6 as the second argument that pull loses its sideways part, whereas 0.2 still gives -0.05.
    EXPECT_THAT(ShotModel::CutSwing({-0.2F, 0, 0.6F}, 0.4F), IsNear(Vec3(0.05F, 0, 0.15F)));
    EXPECT_THAT(ShotModel::CutSwing({-0.2F, 0, 0.6F}, 0.6F), IsNear(Vec3(0, 0, 0.15F)));
    EXPECT_THAT(ShotModel::CutSwing({0.2F, 0, 0.6F}, 0.6F), IsNear(Vec3(-0.05F, 0, 0.15F)));

    // -170 is ten degrees off a half turn and kicks sideways; 175 is five off and counts as
    // straight, kicking back by 0.22. A true last argument halves that to 0.11.
    EXPECT_THAT(ShotModel::CutKick(-170, 1, false), IsNear(Vec3(0.12F, 0, 0)));
    EXPECT_THAT(ShotModel::CutKick(150, 1, false), IsNear(Vec3(-0.12F, 0, 0)));
    EXPECT_THAT(ShotModel::CutKick(175, 1, false), IsNear(Vec3(0, 0, -0.22F)));
    EXPECT_THAT(ShotModel::CutKick(180, 1, true), IsNear(Vec3(0, 0, -0.11F)));
}

} // namespace
