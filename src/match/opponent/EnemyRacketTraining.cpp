/*
 * Drives the feeder through a lesson by the flags of the shared controller. It waits at its start
 * position during the serve interval, then steps towards the net until it touches the ball, and
 * that touch strikes the ball and sets `ballServe`. `Connect` must come before the first frame or
 * trigger, since both read the controller unchecked.
 */
#include "match/opponent/EnemyRacketTraining.h"

#include "match/ball/BallBase.h"
#include "match/training/TrainingGameController.h"

void EnemyRacketTraining::Connect(Ref<TrainingGameController> controller) {
    gameControllerBase = trainingGameController = controller;
    trainingEnemy = true;
}

void EnemyRacketTraining::FeedFrom(int rowNumber) {
    lessonRow = aiNumber = rowNumber;
    AISet(rowNumber);
}

void EnemyRacketTraining::OnStart() {
    constexpr int FeederRow = 2;
    constexpr float RallyLift = 2;

    aimObje = aimPosition;
    *aiNumberSet = true;
    *setNumber = FeederRow;
    if (rallyTraining) {
        hitPower.y = RallyLift;
        *setNumber = rallyAiNumber.at(*TrainingGameController::trainingLevel);
    }
    // A lesson that the scene begins with may have chosen its row before this start.
    if (lessonRow) {
        *setNumber = *lessonRow;
    }
    EnemyRacket::OnStart();
}

void EnemyRacketTraining::OnFrame() {
    const TrainingGameController& training = *trainingGameController;
    // A pause or the lesson's end freezes the roll too, not just the movement.
    if (training.pause || training.trainingEnd) {
        return;
    }
    if (training.serveInterval) {
        GetNode().SetPosition(startRacketPosition);
    } else if (!training.ballServe) {
        StepTowardsNet();
    } else if (rallyTraining && training.playerShot) {
        RallyMove();
    }
    Roll();
}

void EnemyRacketTraining::OnTriggerEnter(Node other) {
    // Outside a rally, one feed sets `ballServe`, and later touches are ignored while it stays
    // set.
    if (other.Tag() != BallBase::BallTag || (trainingGameController->ballServe && !rallyTraining)) {
        return;
    }
    EnemyRacketHit();
    trainingGameController->ballServe = true;
}
