/*
 * Plays rallies in the real match scene and checks the calls, the player's racket, the opponent,
 * the camera and the developer's aids. Begin builds the scene, fills the fixture's references and
 * waits until the serve gate is open; after that a test drives the ball through Hit and Redirect,
 * or the racket through touches and PlaceAt. A ball takes no further shot until its noHit flag has
 * fallen, so the helpers hit first, wait for the landing and only then place the ball. Tests of
 * the table, the net and the camera take both rackets out, so that nothing returns the ball.
 */
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/data/Data.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallBase.h"
#include "match/ball/RigidBodyChenge.h"
#include "match/camera/CameraMove.h"
#include "match/control/PlayGameController.h"
#include "match/opponent/EnemyRacket.h"
#include "match/racket/RacketPlay.h"
#include "scenes/Texts.h"
#include "scenes/court/MatchTuning.h"
#include "scenes/match/GameScene.h"
#include "scenes/models/Table.h"
#include "support/Matchers.h"
#include "support/SceneFixture.h"

namespace {

using engine::TouchEvent;
using engine::Scene::Find;
using scenes::TextKey;
using support::IsNear;

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
// Falls as fast as it flies forward, so it meets the server's half first and then the far one.
// Left alone, it wins the point for the player.
constexpr Vec3 GoodServe{0, -2.5F, 2.5F};

/// The real scene, with the gate open for the player's serve.
class Rally : public support::SceneFixture {
protected:
    // The booster gives the player each serve, so a test need not care whose turn it is. The
    // references are members and not a return value because gtest's ASSERT macros work only in
    // functions that return void.
    void Begin() {
        *PlayGameController::boosterServe = true;
        Enter(SceneName::Game, scenes::BuildGameScene);
        game = Find<PlayGameController>();
        ball = Find<BallBase>();
        player = Find<RacketPlay>();
        enemy = Find<EnemyRacket>();
        camera = Find<CameraMove>();
        Click("StartMatch");
        ASSERT_TRUE(Until([&] { return !game->pause && !game->serveInterval; }));
    }

    /// Leaves the ball to the test.
    void BeginWithoutRackets() {
        Begin();
        // Only the player's component is switched off, while the opponent's whole node goes
        // inactive.
        player->SetEnabled(false);
        enemy->GetNode().SetActive(false);
    }

    // While noHit stands, Hit ignores further shots. A rally that ended on the way fails here, so
    // a caller goes on with a ball that is still in play.
    void AwaitLanding() {
        ASSERT_TRUE(Until([&] { return !ball->noHit; }));
        ASSERT_FALSE(ball->rallyEnd);
    }

    // Goes past Hit, so the rally's state stays as it was: who hit last, whether the ball has
    // landed, and the spin forces.
    void Redirect(Vec3 position, Vec3 velocity) {
        ball->GetNode().SetPosition(position);
        ball->myRD->velocity = velocity;
    }

    /// Sends the ball through the top of the net, to land beyond it.
    void ClipTheNet(float forward) {
        // The ball's centre lies 0.8 of a radius above the net, so its lowest 0.2 overlaps the top
        // edge. With forward 1 it starts at z -0.05 and reaches the net after 0.05 / 4 = 0.0125
        // seconds; with -1 it comes from the other side.
        Redirect({0, scenes::models::NetTop + 0.8F * scenes::tuning::BallRadius, -0.05F * forward},
                 {0, 0.1F, 4 * forward});
    }

    // Reads the point in the frame in which the rally ends, before the sequence that follows can
    // hand it on for the next serve.
    void ExpectEnd(TextKey call, bool playersPoint) {
        ASSERT_TRUE(Until([&] { return ball->rallyEnd; }));
        EXPECT_TRUE(FindVisible(call.name)) << call.name;
        EXPECT_EQ(game->pointIsPlayer, playersPoint);
    }

    /// The screen point over a place at the rackets' height.
    Vec2 At(float x, float z) const { return camera->GetMainCamera()->WorldToScreenPoint({x, 0.95F, z}); }

    /// A served ball that hangs in front of the racket, waiting to be returned.
    void HangBall(Vec3 position) {
        // The serve makes this a running rally whose ball has landed and may be hit. Gravity goes
        // only afterwards, so that the serve flies its usual course; with it left on, the ball
        // would drop before a racket came.
        ball->Hit(GoodServe);
        AwaitLanding();
        ball->myRD->useGravity = false;
        Redirect(position, {});
    }

    /// The opponent plays a ball from the player that it has reached in mid-rally.
    void LetTheOpponentHit(EnemyMst::EnemyStyle style, Vec3 place, float staminaLeft = 1) {
        // Makes it look as if the player hit last and the ball has landed since, without which the
        // opponent's hit would be refused. Stamina is set before StatusCheck so that the check
        // sees it, and the style after it, so that the shot is played in the style asked for
        // whatever the check settles.
        game->serve = ball->hitIsPlayer1 = true;
        ball->noHit = ball->smashCheck = false;
        ball->GetNode().SetPosition(place);
        enemy->GetNode().SetPosition(place);
        enemy->stamina = enemy->maxStamina * staminaLeft;
        enemy->StatusCheck();
        enemy->enemyStyle = style;
        enemy->EnemyRacketHit();
        // No time passes between these shots, so their sounds would pile up.
        Kitebase::Sound::SoundManager::StopSe();
    }

    Ref<PlayGameController> game;
    Ref<BallBase> ball;
    Ref<RacketPlay> player;
    Ref<EnemyRacket> enemy;
    Ref<CameraMove> camera;
};

// The rules

TEST_F(Rally, AServeMustBounceOnceOnEachHalf) {
    struct Case {
        const char* name;
        Vec3 serve;
        TextKey call;
        bool playersPoint;
    };
    // The first and third cases share a call, and only the point tells them apart: an unreturned
    // good serve wins it, two bounces on the own half lose it. A match starts with 5 lives and the
    // four lost cases leave 1, so one more would bring up the offer to continue.
    const Case cases[]{
        {"not returned", GoodServe, text::CallNoReturn, true},
        {"straight to the far half", {0, 1.5F, 3}, text::CallOut, false},
        {"twice on the own half", {0, -1, 0.5F}, text::CallNoReturn, false},
        {"into the net", {0, -0.3F, 4.6F}, text::CallNet, false},
        {"off the side", {1.5F, -2.5F, 2.5F}, text::CallOut, false},
    };
    BeginWithoutRackets();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ball->Hit(each.serve);
        ExpectEnd(each.call, each.playersPoint);
        // rallyEnd falls before the gate opens, so both have to be awaited before the next serve.
        ASSERT_TRUE(Until([&] { return !ball->rallyEnd && !game->serveInterval; }));
    }
}

TEST_F(Rally, TheNetMakesALetOfAServeButNotOfARallyShot) {
    BeginWithoutRackets();
    ball->Hit(GoodServe);
    // Gives the serve time to bounce on the server's half, so that the net is the only thing left
    // to judge.
    Seconds(0.3);
    ClipTheNet(1);
    ExpectEnd(text::CallLet, false);

    ASSERT_TRUE(Until([&] { return !ball->rallyEnd && !game->serveInterval; }));
    ball->Hit(GoodServe);
    AwaitLanding();
    EXPECT_TRUE(game->pointIsPlayer);
    EXPECT_TRUE(FindVisible("BoundMark"));
    // A shot back from the far half, towards negative z. It touches the net just as the serve did,
    // but must land with the rally still running, and the point passes from the player to the
    // opponent.
    ball->Hit({0, 1, -3});
    ClipTheNet(-1);
    AwaitLanding();
    EXPECT_FALSE(game->pointIsPlayer);
}

TEST_F(Rally, ABallThatRollsOrIsLostEndsTheRally) {
    BeginWithoutRackets();
    ball->Hit(GoodServe);
    Seconds(0.3);
    // The centre is one radius above the table, so the ball rolls from the start. At 0.2 per
    // second it covers only about 0.07 in the 0.33 seconds allowed, so the rally ends for the
    // rolling and not because the ball has left the table.
    Redirect({0, scenes::models::TableTop + scenes::tuning::BallRadius, 0.3F}, {0, 0, 0.2F});
    const double start = Time::Now();
    ExpectEnd(text::CallNoReturn, true);
    EXPECT_NEAR(Time::Now() - start, 0.33, 0.04);

    ASSERT_TRUE(Until([&] { return !ball->rallyEnd && !game->serveInterval; }));
    ball->Hit(GoodServe);
    Seconds(0.3);
    // Sent straight up at 100 per second. The last check reads the height at the moment of the
    // call, to show that the ball counts as lost only far below the table.
    Redirect(ball->Position(), {0, 100, 0});
    ExpectEnd(text::CallOut, false);
    EXPECT_LT(ball->Position().y, -99);
}

TEST_F(Rally, ABallCannotComeToRestOnTheNet) {
    BeginWithoutRackets();
    ball->Hit(GoodServe);
    Seconds(0.3);
    // With no speed and 0.0002 off the middle, the ball could balance on the net for good, and the
    // match would wait for a rally that nobody can finish.
    Redirect({0, scenes::models::NetTop + scenes::tuning::BallRadius, 0.0002F}, {});
    EXPECT_TRUE(Until([&] { return ball->rallyEnd; }));
}

TEST_F(Rally, AShotThatIsNotFiniteOrComesBeforeTheLandingIsIgnored) {
    BeginWithoutRackets();
    ball->Hit({NotANumber, 0, 1});
    ball->Hit({0, std::numeric_limits<float>::infinity(), 1});
    // play is still false, so a refused shot has not even started the rally.
    EXPECT_FALSE(ball->play);
    ball->Hit(GoodServe);
    // The serve has not landed yet, so this shot must change nothing. No frame runs in between,
    // which is why the velocity can be compared exactly.
    ball->Hit({0, 5, 0});
    EXPECT_EQ(ball->myRD->velocity, GoodServe);
}

TEST_F(Rally, OnlyAQuickDoubleTapTossesAndAMissedTossLosesThePoint) {
    Begin();
    Tap(At(0.3F, -2));
    // A gap of 0.35 seconds is too long for a double tap, so the second tap counts as a first one.
    // The third follows it at once and completes the pair.
    Seconds(0.35);
    Tap(At(0.3F, -2));
    EXPECT_FALSE(ball->serveThrow);
    EXPECT_NEAR(ball->Position().x, 0.3F, 0.01F) << "the waiting ball follows its server";
    Tap(At(0.3F, -2));
    Seconds(0.3);
    EXPECT_GT(ball->Position().y, scenes::tuning::ServeHeight + 0.2F);
    ExpectEnd(text::CallNoReturn, false);
}

TEST_F(Rally, ABallThatIsTakenBackAsItIsTossedWaitsStill) {
    Begin();
    ball->Toss();
    ball->StartSet();
    // Toss and StartSet fall in the same frame. The frames after them give a push left over from
    // the toss the time to show.
    Frames(3);
    EXPECT_EQ(ball->myRD->velocity, Vec3(0));
}

// The player's racket

TEST_F(Rally, TheRacketSitsUnderTheLowerFingerAndKeepsToItsHalf) {
    Begin();
    // The gate is shut so that the racket can move about without serving the ball.
    game->serveInterval = true;
    Press(At(0.4F, -1));
    EXPECT_THAT(player->Position(), IsNear(Vec3(0.4F, 0.95F, -1)));
    // The finger goes to z 3, beyond the net, but the racket stops at z -0.15, its limit on the
    // near side.
    MoveTo(At(0.8F, 3));
    EXPECT_THAT(player->Position(), IsNear(Vec3(0.4F, 0.95F, -0.15F)));

    engine::Input::SetMultiTouch(true);
    // Depth -2 lies nearer to the camera than the first finger's place and so lower on the screen,
    // which is why the second finger takes the racket over while the first is still down.
    engine::Input::Queue(TouchEvent{TouchEvent::Kind::Down, At(-0.3F, -2), 1});
    Frames();
    EXPECT_THAT(player->Position(), IsNear(Vec3(-0.3F, 0.95F, -2)));
}

TEST_F(Rally, RestingAgainstTheWaitingBallIsNoServe) {
    Begin();
    // The racket comes to rest at the waiting ball. Contact alone must not count as a serve,
    // however long it lasts.
    Press(At(0, -1.4F));
    Seconds(0.5);
    EXPECT_FALSE(ball->play);
    EXPECT_FALSE(game->playerShot);
    EXPECT_EQ(Data::ServeCount(), 0);

    // A push of 0.05 towards the net is movement enough to serve.
    MoveTo(At(0, -1.35F));
    EXPECT_TRUE(ball->play);
    EXPECT_EQ(Data::ServeCount(), 1);
}

TEST_F(Rally, TheSwingAtTheEndOfOneRallyDoesNotServeTheNext) {
    Begin();
    Press(At(0, -2.2F));
    MoveTo(At(0, -2));
    // The racket sweeps through the ball's place while the gate is shut. When it opens again the
    // racket is still, and the movement from before must not be taken for a swing.
    game->serveInterval = true;
    MoveTo(At(0, -1.4F));
    Frames(2);
    game->serveInterval = false;
    Frames(2);
    EXPECT_FALSE(ball->play);
}

TEST_F(Rally, ASwingThatJumpsOverTheBallStillSmashesItAndASlideThenBendsIt) {
    Begin();
    Press(At(0, -2.2F));
    HangBall({0, 1.05F, -1.6F});
    // Marks the hanging ball as smashed by the other side. Returning it costs 10 stamina, and
    // afterwards the flag stands for the player's own smash.
    ball->smashCheck = true;
    const float stamina = player->stamina;
    // One step takes the racket from z -2.2 to -1.2, past the ball at -1.6. It touches the ball at
    // neither end, so the hit has to be found along the way.
    MoveTo(At(0, -1.2F));
    EXPECT_EQ(player->hitNumber, HitNumber::Smash);
    EXPECT_TRUE(ball->smashCheck);
    EXPECT_EQ(player->stamina, stamina - 10) << "a hard ball is tiring";
    EXPECT_LT(player->power, (player->powerRank - 1) / 25);

    // This move goes mostly forward, 0.05 aside against 0.2 ahead, and adds no curve. The next
    // goes only sideways, by 0.55, and bends the ball that is already flying.
    MoveTo(At(0.05F, -1));
    EXPECT_EQ(ball->curvePower, 0) << "a follow-through is no curve";
    MoveTo(At(0.6F, -1));
    Frames(3);
    EXPECT_GT(ball->myRD->velocity.x, 0.01F);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(player->collidePosition.z, 0.4F);
}

TEST_F(Rally, ARacketOfTheFarHalfPlaysItsShotsTheOtherWay) {
    Begin();
    player->isPlayer1 = false;
    player->PlaceAt({0, 0.95F, -2});
    HangBall({0, 1, -1.2F});
    // Names the other side as the last to hit, since a racket may not play its own side's ball
    // again.
    ball->hitIsPlayer1 = true;
    // The racket is put onto the ball without a swing, which makes the shot a Stop. Its z of -2.1
    // shows the reversed direction, although the racket stands on the near half.
    player->PlaceAt(ball->Position());
    Frames();
    EXPECT_EQ(player->hitNumber, HitNumber::Stop);
    EXPECT_THAT(player->resultPower, IsNear(Vec3(0, 2, -2.1F)));
    EXPECT_FLOAT_EQ(ball->cutForce, 0.01F);
    EXPECT_FALSE(ball->hitIsPlayer1);
}

TEST_F(Rally, NeitherSideHitsTheBallTwiceInARow) {
    Begin();
    HangBall({0, 1, -0.5F});
    player->PlaceAt(ball->Position());
    Frames();
    // The serve was the first hit and the racket's return the second.
    ASSERT_EQ(ball->rallyCount, 2);
    // The return lands just beyond the net, where the racket still reaches it.
    player->PlaceAt({0, 0.95F, -1});
    ball->myRD->useGravity = true;
    // Takes off the spin of the last shot, so that the ball drops straight down at z 0.03, just
    // beyond the net but within reach of a racket at -0.15.
    ball->cutForce = ball->downForce = 0;
    Redirect({0, 0.9F, 0.03F}, {0, -1, 0});
    AwaitLanding();
    player->PlaceAt({0, 0.95F, -0.15F});
    Frames(2);
    EXPECT_EQ(ball->rallyCount, 2);
    EXPECT_FALSE(ball->noHit) << "the opponent may still return it";

    LetTheOpponentHit(EnemyMst::EnemyStyle::CenterAim, {0, 1, 1.5F});
    const Vec3 shot = ball->myRD->velocity;
    // Cleared by hand, as if the opponent's own shot had landed. What refuses the second hit is
    // then the rule about who hit last, not the wait for the landing.
    ball->noHit = false;
    enemy->EnemyRacketHit();
    EXPECT_EQ(ball->rallyCount, 3);
    EXPECT_EQ(ball->myRD->velocity, shot);
}

TEST_F(Rally, StaminaHasAFloorAndComesBackFasterAfterAMiss) {
    Begin();
    enemy->StaminaDown(1e6F);
    EXPECT_EQ(enemy->stamina, 1);
    EXPECT_FLOAT_EQ(enemy->control, 0.9F);
    EXPECT_EQ(enemy->slide, 10);
    // The maximum here is 189. An ordinary recovery gives a tenth of it, 1 + 18.9 = 19.9. After a
    // miss it gives eight times as much, 19.9 + 151.2 = 171.1, and the next one stops at 189.
    enemy->StaminaRecovery();
    EXPECT_NEAR(enemy->stamina, 19.9F, 0.01F);
    for (const float expected : {171.1F, 189.0F}) {
        enemy->miss = true;
        enemy->StaminaRecovery();
        EXPECT_NEAR(enemy->stamina, expected, 0.01F);
    }
}

// The opponent and the camera

TEST_F(Rally, TheOpponentRunsToTheBallsLineOrGivesItUp) {
    Begin();
    HangBall({0, 1, -1});
    const auto chase = [&](Vec3 movement) {
        // StartSet brings the opponent back to its starting place, so that the second chase does
        // not begin where the first one ended.
        enemy->StartSet();
        game->playerShot = true;
        enemy->MoveCheck(movement, {0.2F, 0.92F, -1}, {0, 1.3F, 3.5F}, HitNumber::Drive, false);
        Seconds(2.5);
        return enemy->Position();
    };
    // The ball passes x 0.2 at z -1 and drifts 0.1 for each unit of depth. At z 1.74 it is
    // therefore at 0.2 + 0.1 * 2.74 = 0.474. With a drift of 0.5 it would be at 1.57, too wide,
    // and the opponent stays at its start.
    EXPECT_THAT(chase({0.1F, 0, 1}), IsNear(Vec3(0.474F, 0.95F, 1.74F)));
    EXPECT_THAT(chase({0.5F, 0, 1}), IsNear(enemy->startRacketPosition));
}

TEST_F(Rally, TheOpponentsShotDependsOnWhereItStandsAndHowHighTheBallIs) {
    using Style = EnemyMst::EnemyStyle;
    struct Case {
        const char* name;
        Style style;
        float depth;
        float height;
        // The power adds to the -3 of hitPower: the high ball gets -3 - 0.1724 = -3.1724, and the
        // smash 1.5 more, -4.6724.
        Vec3 shot;
        // A hundredth of the power, 0.001724, plus an amount for the case: the smash adds 0.01,
        // while the low ball takes 0.0015 away.
        float downForce;
    };
    // The first opponent, fresh: its power is 0.1724.
    const Case cases[]{
        {"low", Style::CenterAim, 2, 0.85F, {0, 3.3F, -3.2724F}, 0.000224F},
        {"high", Style::CenterAim, 1.5F, 1.2F, {0, 2.1F, -3.1724F}, 0.002924F},
        {"smash", Style::Speed, 1.5F, 1, {0, 2.1177F, -4.6724F}, 0.011724F},
        {"low at the net", Style::CenterAim, 1, 1, {0, 3, -1.5885F}, 0.002724F},
        {"high at the net", Style::CenterAim, 1, 1.3F, {0, 1, -3.0724F}, 0.004524F},
    };
    Begin();
    enemy->hitPower = {0, 3, -3};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        LetTheOpponentHit(each.style, {0, each.height, each.depth});
        // The factor 0 drops the sideways part, which is not under test here.
        EXPECT_THAT(ball->myRD->velocity * Vec3(0, 1, 1), IsNear(each.shot));
        EXPECT_NEAR(ball->downForce, each.downForce, 1e-6F);
        EXPECT_EQ(ball->smashCheck, each.style == Style::Speed);
    }
}

TEST_F(Rally, TheOpponentMissesWhenTiredOrAfterAnIrregularBounceAndThenOnlyInHeight) {
    struct Case {
        float staminaLeft;
        bool irregular;
        double missShare;
    };
    // For a share of 55 in 81 the count strays by about sqrt(600 * 0.68 * 0.32) = 11 shots. The
    // margin of 0.06 * 600 = 36 is some three times that, so chance alone seldom fails the test.
    constexpr int Shots = 600;

    Begin();
    // Its roll runs from -5 to 75, is 80 higher after an irregular bounce, and has to beat the stamina's percentage.
    for (const Case each :
         {Case{1, true, 0}, {0.855F, false, 0}, {0.855F, true, 70.0 / 81}, {0.01F, false, 55.0 / 81}}) {
        // At 85.5 percent an ordinary roll, at most 75, cannot miss. After an irregular bounce it
        // runs from 75 to 155, and the 70 values from 86 up miss. A fresh opponent is exempt: 155
        // would beat 100, yet its share is 0.
        int misses = 0;
        for (int shot = 0; shot < Shots; ++shot) {
            // Set again for each shot, because the hit uses the mark up.
            enemy->SetIrregularBound(each.irregular);
            LetTheOpponentHit(EnemyMst::EnemyStyle::CenterAim, {0, 1, 1.5F}, each.staminaLeft);
            ASSERT_FALSE(enemy->IrregularBound());
            ASSERT_FLOAT_EQ(std::abs(enemy->resultPower.y - enemy->hitPower.y), enemy->miss ? 1 : 0);
            // Clears the mark as it is counted, so that one miss is not counted again with the
            // next shot.
            misses += std::exchange(enemy->miss, false) ? 1 : 0;
        }
        EXPECT_NEAR(misses, each.missShare * Shots, 0.06 * Shots) << each.staminaLeft << ", " << each.irregular;
    }
}

TEST_F(Rally, ABallWithNoMovementAlongTheTableLeavesEverythingAtAFinitePlace) {
    Begin();
    HangBall({0, 1, -1});
    player->PlayerAIChenge(true);
    ball->curvePower = 0.001F;
    for (const bool playersShot : {true, false}) {
        // Following a ball to a given depth means dividing by its z movement, which is 0 here and
        // would give infinity or no number.
        const Vec3 movement{0, 0.1F, 0};
        game->playerShot = playersShot;
        ball->myRD->velocity = movement;
        ball->noHit = true;
        enemy->MoveCheck(movement, {}, {0, 1, 0}, HitNumber::Drive, false);
        player->AIMoveCheck(movement, {});
        camera->MoveCheck(movement, {}, {0, 1, -5}, 180, false, 0, 5);
        Seconds(0.5);
        // One place that is not finite spoils the sum, so a single check covers all three.
        EXPECT_TRUE(engine::IsFinite(enemy->Position() + player->Position() + camera->GetNode().Position()));
    }
}

TEST_F(Rally, TheCameraBacksAwayAlongAHardShotAndStaysForASoftOne) {
    BeginWithoutRackets();
    const Node rig = camera->GetNode();
    const Vec3 rest = rig.Position();
    camera->zMoveMath = 2;
    camera->MoveCheck({0.05F, 0, -0.1F}, {}, {2, 2, -4}, 150, false, 0, 4);
    Seconds(1.5);
    EXPECT_THAT(rig.Position(), IsNear(Vec3(1.55F, rest.y + 1.4F, -4.5F)));
    EXPECT_THAT(rig.LocalEulerAngles(), IsNear(Vec3(rest.y + 1.4F, 340, 0)));

    // Undoes only the turn: the angle goes back from 340 to 0 while x stays at 1.55.
    camera->RotateReset();
    Seconds(1.5);
    EXPECT_NEAR(rig.Position().x, 1.55F, 1e-3F);
    EXPECT_NEAR(rig.LocalEulerAngles().y, 0, 1e-3F);

    camera->MoveCheck({0, 0, -0.1F}, {}, {0, 2, -1}, 180, false, 0, 1);
    Seconds(1.5);
    EXPECT_THAT(rig.Position(), IsNear(rest));
}

TEST_F(Rally, ACameraOnTheFarSideTurnsRound) {
    BeginWithoutRackets();
    camera->isCameraPlayer1 = false;
    camera->MoveCheck({0.05F, 0, -0.1F}, {}, {2, 2, -1}, 150, false, 0, 4);
    Seconds(1.5);
    EXPECT_NEAR(camera->GetNode().LocalEulerAngles().y, 340, 1e-2F);
}

TEST_F(Rally, TheCameraIgnoresAShotThatIsNoNumber) {
    BeginWithoutRackets();
    const Node rig = camera->GetNode();
    camera->MoveCheck({0.05F, 0, -0.1F}, {}, {2, 2, -4}, 150, false, 0, 4);
    Seconds(1.5);
    // Taken after a hard shot has moved the camera, so that staying put can be told from falling
    // back to its resting place.
    const Vec3 place = rig.Position();
    constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    for (const Vec3& shot : {Vec3(0, 2, Nan), Vec3(Nan, Nan, Nan), Vec3(0, 2, -Infinity)}) {
        // The speed is taken from the shot as well, so the last argument is no number twice and
        // then infinity.
        camera->MoveCheck({0.05F, 0, -0.1F}, {}, shot, 150, false, 0, std::abs(shot.z));
        Seconds(1.5);
        EXPECT_THAT(rig.Position(), IsNear(place));
    }
}

// The developer's aids

TEST_F(Rally, TheCameraCanBePacedByTheRacketAndLeftInPlaceAfterAHit) {
    Begin();
    const Node rig = camera->GetNode();
    // Goes back to the start first, so that both runs are comparable, and measures after 0.2
    // seconds, while the camera is still on its way and its pace shows.
    const auto retreatAfterAMoment = [&] {
        camera->MoveReset(0);
        Seconds(1.5);
        camera->MoveCheck({0, 0, -0.1F}, {}, {0, 2, -5}, 180, false, 0, 6);
        Seconds(0.2);
        return glm::length(rig.LocalPosition());
    };
    const float byBallSpeed = retreatAfterAMoment();
    camera->PowerCheckChange();
    EXPECT_LT(retreatAfterAMoment(), 0.9F * byBallSpeed) << "6 is a fast ball, but a weak racket";

    PlayerRacket::CameraBuck();
    HangBall({0, 1, -1});
    const Vec3 place = rig.Position();
    Redirect(player->Position(), {});
    Seconds(0.5);
    // Proves that the racket did hit. Without a hit the camera would have stayed in place anyway.
    EXPECT_TRUE(ball->hitIsPlayer1);
    EXPECT_THAT(rig.Position(), IsNear(place));
}

TEST_F(Rally, TheAutoPlayServesAndRalliesAgainstAChosenOpponent) {
    Begin();
    const auto addLabel = [] { return Node::Create("Label").Add<ui::Text>(); };
    const auto addToggle = [] { return Node::Create("Toggle").Add<ui::Toggle>(Node::Create("Mark")); };
    const auto addDropdown = [&] {
        return Node::Create("Rows").Add<ui::Dropdown>({addLabel(), Node::Create("List"), addToggle()});
    };
    const RacketPlay::DeveloperControls own{addDropdown(), addLabel(), addToggle()};
    const EnemyRacket::DeveloperControls opponents{addDropdown(), addLabel(), addLabel()};
    player->Connect(own);
    enemy->Connect(opponents);

    opponents.aiNumberDropdown->SetValue(30);
    EXPECT_EQ(opponents.aiNumberDropdown->Caption()->GetText(), "3:CenterAim");
    EXPECT_EQ(opponents.aiStyleText->GetText(), "相手の状況で判断");
    opponents.aiNumberDropdown->SetValue(0);
    own.aiNumberDropdown->SetValue(16);
    // A count of 3 is the auto-play's serve, the opponent's return and the auto-play's next shot;
    // noHit has fallen once that shot has landed as well.
    own.playerAIToggle->SetOn(true);
    // The weakest opponent now and then returns long, so this may take more than one rally.
    EXPECT_TRUE(Until([&] { return ball->rallyCount == 3 && !ball->noHit; }, 30)) << "its serve and its next shot land";
    EXPECT_NE(opponents.motionText->GetText(), "");
}

TEST_F(Rally, TheBallsSizeAndGravityAlternateOnlyWhenSwitchedOn) {
    Begin();
    const auto buttons = Node::Create("Buttons").Add<RigidBodyChenge>(ball);
    Frames();
    // These two only allow the changes, and chenge decides whether a call makes one. While it is
    // off both values stay; while it is on, the first call goes to 1.5 and -9.81 and the second
    // back again.
    buttons->ballSizeChenge = buttons->gravityScaleChenge = true;
    for (const auto& [on, scale, gravity] :
         {std::tuple{false, 1.0F, -5.0F}, {true, 1.5F, -9.81F}, {true, 1.0F, -5.0F}}) {
        buttons->chenge = on;
        buttons->BallSizeChenge();
        buttons->GravityChenge();
        EXPECT_EQ(ball->GetNode().LocalScale().x, scale);
        EXPECT_EQ(ball->grabity, gravity);
    }
}

} // namespace
