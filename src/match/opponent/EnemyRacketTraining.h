#pragma once

#include "match/opponent/EnemyRacket.h"

#include <optional>
#include <vector>

class RacketTraining;
class TrainingGameController;

/// The feeder of the lessons. It plays one ball without spin, in whatever `enemyStyle` it has been given, and returns
/// the player's shots only in a rally lesson.
class EnemyRacketTraining final : public EnemyRacket {
public:
    using EnemyRacket::EnemyRacket;

    void Connect(Ref<TrainingGameController> controller);

    /// Feeds from this opponent row, as a lesson asks, from now on and also after the scene's own start.
    void FeedFrom(int rowNumber);

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Node other) override;

    Ref<RacketTraining> trainingPlayer;
    /// What the feeds are aimed by.
    Node aimPosition;
    /// The opponent's row in a rally lesson, by training level.
    std::vector<int> rallyAiNumber;

private:
    Ref<TrainingGameController> trainingGameController;
    /// The row that a lesson chose, which the scene's start keeps.
    std::optional<int> lessonRow;
};
