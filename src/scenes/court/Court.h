#pragma once

// The court: the hall, the table, the camera, the ball and the rackets, wired to each other and to the controller of
// their scene. Its parent must stand at the origin.

#include "engine/Prelude.h"

class BallMove;
class CameraMove;
class DemoPlayerRacket;
class EnemyRacket;
class EnemyRacketTraining;
class Judge;
class OperationMonitor;
class PlayGameController;
class RacketPlay;
class RacketTraining;
class TrainingGameController;

namespace engine {
class MeshRenderer;
} // namespace engine

namespace scenes {

/// What every court has.
struct Court {
    Ref<CameraMove> camera;
    Ref<BallMove> ball;
    Ref<engine::MeshRenderer> tableBoard;
};

struct MatchCourt : Court {
    Ref<RacketPlay> player;
    Ref<EnemyRacket> enemy;
};

struct TrainingCourt : Court {
    Ref<RacketTraining> player;
    /// Inactive, with an `Animator` that has no controller yet.
    Ref<DemoPlayerRacket> demoPlayer;
    Ref<EnemyRacketTraining> enemy;
};

MatchCourt BuildMatchCourt(Node parent, Ref<PlayGameController> controller, Ref<Judge> judge,
                           Ref<OperationMonitor> operationMonitor);

TrainingCourt BuildTrainingCourt(Node parent, Ref<TrainingGameController> controller);

} // namespace scenes
