#pragma once

#include "engine/Prelude.h"

#include <vector>

class BallMove;
class EnemyRacketTraining;
class PlayerRacket;
class TrainingGameController;

/// Decides when a lesson's move has been made often enough, and leads to the next lesson. It also keeps the number
/// that tells how far a new player has come.
class TutorialCheck final : public engine::Component {
public:
    enum class TutorialMenu { Move, Hit, Smash, Curve, Cut, Stop, Serve };
    static constexpr int LessonCount = 7;

    /// Progress numbers. Those between the first two belong to the lessons' dialogs.
    struct Progress {
        static constexpr int TutorialOffered = 0;
        static constexpr int TutorialFinished = 9;
        static constexpr int BoosterPanelOpened = 10;
        static constexpr int MatchStarted = 11;
        static constexpr int ContinueOffered = 12;
        static constexpr int ContinueDeclined = 13;
        static constexpr int ResultShown = 14;
    };

    struct View {
        Ref<TrainingGameController> trainingGameController;
        Ref<PlayerRacket> player;
        Ref<EnemyRacketTraining> enemy;
        Ref<BallMove> ball;
        /// Popups, of which one is drawn at random.
        std::vector<Node> addCheckUIs;
        std::vector<Node> missCheckUIs;
        Ref<ui::Image> nextTutorialButton;
        Color nextTutorialDefaultColor = Color::White;
        /// Once the lesson's goal is reached.
        Color nextTutorialOrangeColor = Color::White;
        /// The feeder's `hitPower` in the stop lesson: a stop only lands when it is played from close to the net.
        Vec3 shortFeed{0};
    };

    explicit TutorialCheck(View view);

    /// `TrainingGameController::TutorialNumber` as a lesson.
    static TutorialMenu Lesson();

    /// Raises the stored progress number, and reports it.
    static void UpdateTutorialNumber(int number);
    /// The same with a reward, which is thus paid once. -1 is stored whatever the present number. The notice and its
    /// text may be absent.
    static void SendTutorialNumber(int tutorialNumber, bool coinAdd, int addNumber, Node activeObje,
                                   Ref<ui::Text> getText);

    /// Shows a miss popup, unless the last feed brought a counted shot.
    Routine TutorialMiss();
    void TutorialNextSkip();
    void ClickTutorialAllSkip();

    /// The lesson's goal has been reached.
    bool IsCleared() const { return overClearCheck; }
    /// How much of that goal has been done, from 0 to 1.
    float GoalFraction() const;

    void OnCreate() override;
    void OnFrame() override;

    /// A single lesson was chosen from the list, and such a lesson has ended.
    inline static RunLocal<bool> OnceTutorial;
    inline static RunLocal<bool> OnceTutorialEnd;
    inline static RunLocal<bool> ServeTutorial;

private:
    static void TutorialCoinAdd(int addNumber, Node activeObje, Ref<ui::Text> getText);
    static void StoreProgress(int number);

    void TutorialSet();
    void CheckLesson();
    void CheckMove();
    /// True in the frame in which a shot is counted.
    bool CheckShot(bool qualifies, int& count, bool& countAdd);
    void CheckCut();
    void ReachGoal();
    Routine CountAddCheck();
    Routine ShowPopup(std::vector<Node> popups);
    Routine NextTutorial();

    View view;
    bool skip = false;

    float moveTime = 0;
    /// The first second of movement has been praised.
    bool moveCheck = false;
    Vec3 oldPosition{0};

    // For each lesson, its good shots and whether the one in flight is among them.
    int shotCount = 0;
    bool shotCountAdd = false;
    int smashCount = 0;
    bool smashCountAdd = false;
    int spinCount = 0;
    bool spinCountAdd = false;
    int cutCount = 0;
    bool cutCountAdd = false;
    int stopCount = 0;
    bool stopCountAdd = false;
    int serveCount = 0;
    bool serveCountAdd = false;

    /// The ball has carried a cut's kick since the last counted cut.
    bool cutPowerCheck = false;
    /// The last feed brought a counted shot.
    bool addCheck = false;
    bool overClearCheck = false;
};
