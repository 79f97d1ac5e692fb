// A developer's aid: the player's racket plays by itself, with the mind of one of the opponents.

#include "engine/core/Random.h"
#include "match/ball/BallBase.h"
#include "match/ball/BallLine.h"
#include "match/control/GameControllerBase.h"
#include "match/opponent/EnemyAI.h"
#include "match/opponent/EnemyRacket.h"
#include "match/racket/PlayerRacket.h"

void PlayerRacket::AISet(int rowNumber) {
    // A row outside the table becomes the nearest valid one: with 12 rows, 40 becomes 11 and -1
    // becomes 0. The table needs at least one row, or the bounds of the clamp would be reversed.
    aiNumber = std::clamp(rowNumber, 0, ai->AIParaCount() - 1);
    ai->SetEnemyNumber(aiNumber);
    ai->AIInstance();
    // The habits are read only after the row has been set and `AIInstance` has run.
    moveSpeed = ai->enemyMst->moveSpeed;
    distanceGiveUp = ai->enemyMst->distanceGiveUp;
    curvePercent = ai->enemyMst->curvePercent;
}

void PlayerRacket::AIStartSet() {
    moveTime = 0;
    moveFromPos = defaultRacketPosition;
    moveToPosX = defaultRacketPosition.x;
    if (playerAI) {
        PlaceAt(startRacketPosition);
    }
}

void PlayerRacket::AIMoveCheck(Vec3 movePos, Vec3 hitPos) {
    if (!playerAI) {
        return;
    }
    const float arrivalX = BallLineX(hitPos, movePos, Position().z - ball->Position().z);
    ChasePosSet(arrivalX);
    // A ball that arrives farther away than `distanceGiveUp` is let go: with a limit of 0.5, a
    // racket at 0.2 does not move for an arrival at 0.8. The body's glide has already begun by
    // then.
    moveGive = std::abs(arrivalX - Position().x) > distanceGiveUp;
    if (!moveGive) {
        moveFromPos = Position();
        moveToPosX = arrivalX;
        moveTime = 0;
    }
}

void PlayerRacket::AIMove(bool isServer) {
    constexpr float ServeCreep = 0.05F;

    oldPosition = racketPosition = Position();
    if (!gameControllerBase->serve && isServer) {
        racketPosition.z += ServeCreep * Forward();
    } else if (gameControllerBase->serve && !gameControllerBase->playerShot && !moveGive) {
        // `moveTime` is the share of the way covered, so a `moveSpeed` of 2 brings the racket to
        // `moveToPosX` in half a second.
        moveTime += Time::Delta() * moveSpeed;
        racketPosition = defaultRacketPosition;
        racketPosition.x = engine::Lerp(moveFromPos.x, moveToPosX, moveTime);
    }
    GetNode().SetPosition(racketPosition);
}

void PlayerRacket::AIHit() {
    constexpr float CurvePerSpin = 0.001F;

    if (!playerAI) {
        return;
    }
    ball->curvePower = 0;
    if (!gameControllerBase->serve) {
        resultPower = aiServePower;
        return;
    }

    // Without an opponent, the shot is worked out against the origin.
    const Vec3 target = enemy ? enemy->Position() : Vec3(0);
    aiStyle =
        ai->GetStyle({ball->rallyCount, nonSmashCount, Position(), target, ball->Position(), moveSpeed, aiHitPower});
    resultPower = ai->AimHit(aiHitPower, ball->Position(), target, aiStyle);
    // Updated only after `GetStyle`, which must see the count as it stood before this shot.
    nonSmashCount = aiStyle == EnemyMst::EnemyStyle::Speed ? 0 : nonSmashCount + 1;
    // The bend grows with the effective spin, so a tired racket bends the ball less. A failed draw
    // leaves the zero set above.
    if (engine::Random::Range(0, 100) < curvePercent) {
        ball->curvePower = (engine::Random::Coin() ? CurvePerSpin : -CurvePerSpin) * spin;
    }
}
