#pragma once

#include "engine/Prelude.h"

#include <vector>

class BallMove;
class Blur;
class DemoPlayText;
class DemoPlayerRacket;
class PlayerRacket;
class TrainingGameController;

/// The overlay in which an animated racket plays the present lesson, again and again, in front of the blurred court.
/// Activating its node starts it.
class DemoController final : public engine::Component {
public:
    struct View {
        Ref<TrainingGameController> trainingGameController;
        Ref<PlayerRacket> playerRacket;
        Ref<DemoPlayerRacket> demoPlayerRacket;
        Ref<engine::Animator> playerAnimator;
        Ref<BallMove> ball;
        Ref<Blur> cameraBlur;
        Node demoCamera;
        Ref<DemoPlayText> demoPlayText;
        /// The overlay's panel, which goes as soon as it is closed.
        Node demoUis;
        /// Shown, and hidden, from the start of a demonstration until the blur has cleared.
        std::vector<Node> playDemoUis;
        std::vector<Node> nonPlayDemoUis;
        /// The label of the lesson's next-lesson button.
        Ref<ui::Text> nextTutorialText;
    };

    explicit DemoController(View view);

    /// Plays the demonstration from its beginning, with a ball at once.
    void NextDemoPlay();
    /// Closes the overlay.
    void Disable();

    void OnEnable() override;
    void OnFrame() override;

private:
    void ChooseLesson();
    void ShowLesson();
    void SetPlaying(bool playing);
    Routine FeedNextFrame();
    Routine BlurIn();
    Routine BlurOutAndClose();

    View view;
    engine::RoutineHandle blurring;
    /// The racket has been started for the present ball.
    bool racketStarted = false;
};
