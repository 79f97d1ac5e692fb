#pragma once

#include "match/ball/BallBase.h"

class PlayGameController;
class TrainingGameController;

/// The ball in its scene. In a match it keeps the point's holder current and reports each rally's end with its call; in
/// training every end brings a new feed.
class BallMove final : public BallBase {
public:
    using BallBase::BallBase;

    /// A scene has one of the two controllers.
    void Connect(Ref<PlayGameController> controller);
    void Connect(Ref<TrainingGameController> controller);

    void StartSet() override;

    void OnStart() override;
    void OnFrame() override;

private:
    void LandingAction() override;
    void RallyEndAction(Ending ending) override;

    /// False for a training feed, which is played like a ball in mid-rally.
    bool BeginsWithServe() const;
    bool NearSideServes() const;
    void ShowCall(Ending ending);

    Ref<PlayGameController> gameController;
    Ref<TrainingGameController> trainingGameController;
};
