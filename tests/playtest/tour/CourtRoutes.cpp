/*
 * Plays the lessons and two matches through touches, with pictures on the way. Waits that need
 * play go through PlayUntil, which lets a Player act until a condition holds; LetGo then ends the
 * player's part before a button is tapped. TourMatch keeps the lives up until its milestone is
 * pictured, and LoseMatch then brings them down to reach the screens that follow a defeat.
 */
#include "engine/scene/Scene.h"
#include "foundation/data/Data.h"
#include "match/ball/BallBase.h"
#include "match/score/ScoreManager.h"
#include "playtest/player/Drills.h"
#include "playtest/tour/Routes.h"

#include <fmt/format.h>

namespace playtest {
namespace {

// Bounds play that leads nowhere: PlayUntil throws once this has passed.
constexpr double LongestWaitSeconds = 600;

// Keeps a view of the name, not a copy, so the text must outlive the condition. The literals
// passed here do.
auto Shows(std::string_view name) {
    return [name] { return static_cast<bool>(TourStage::FindVisible(name)); };
}

/// Lets the player play until the condition holds, and then a little longer.
void PlayUntil(TourStage& tour, Player& player, const std::function<bool()>& condition, double thenSeconds = 0) {
    // The player acts from within the condition, so it moves whenever Until asks, and no longer
    // once the answer is yes.
    const auto actUnless = [&player](bool done) {
        if (!done) {
            player.Act();
        }
        return done;
    };
    if (!tour.Until([&] { return actUnless(condition()); }, LongestWaitSeconds)) {
        throw std::runtime_error("play did not lead where it should");
    }
    // A condition that is never true makes Until a plain wait during which the player goes on
    // acting. Its result says nothing here and is dropped.
    static_cast<void>(tour.Until([&] { return actUnless(false); }, thenSeconds));
}

void LetGo(TourStage& tour, Player& player) {
    player.LetGo();
    tour.Frames();
}

/// Stands by while the lives run out.
void LoseMatch(TourStage& tour) {
    const Ref<ScoreManager> score = engine::Scene::Find<ScoreManager>();
    // Goes straight to the last life instead of losing them one at a time.
    score->life = 1;
    // A serve has to be made to be lost.
    Player server(1, Player::Casual);
    server.Enter();
    const Ref<BallBase> ball = engine::Scene::Find<BallBase>();
    while (score->life > 0) {
        // The server acts until a rally is under way, then lets go and leaves the ball alone for
        // four seconds. If the life survives that, the loop serves again. The test for zero ends
        // the wait when the life is lost before a rally starts.
        PlayUntil(tour, server, [&] { return (ball->play && !ball->rallyEnd) || score->life == 0; });
        LetGo(tour, server);
        tour.Seconds(4);
    }
    tour.Await("ContinueTitle Dialog");
}

void GiveUp(TourStage& tour) {
    tour.Click("GiveUp");
    // Asked rather than clicked outright, because an ad need not follow and Click throws when its
    // node does not come.
    if (TourStage::FindVisible("Close Ad")) {
        tour.Click("Close Ad");
    }
}

/// A milestone at the first few points, and the rating prompt after the first match.
void HastenMilestones(localserver::Master& master, int milestone) {
    constexpr int MilestoneRow = 3;
    constexpr int RatingRow = 4;
    for (auto& row : master.general) {
        if (row.id == MilestoneRow) {
            row.int1 = milestone;
        } else if (row.id == RatingRow) {
            row.int1 = row.int2 = 1;
        }
    }
}

} // namespace

void TourTraining(TourStage& tour) {
    tour.Launch();
    tour.Click("StartTutorial", 0);
    Player player(1, Player::Practised);
    for (const std::string_view lesson : {"move", "hit", "smash", "curve", "cut", "stop", "serve"}) {
        tour.Await("TryLesson", 3.2);
        tour.Picture(fmt::format("lesson-{}-demo", lesson));
        tour.Visit("TryLesson", fmt::format("lesson-{}-goal", lesson));
        tour.Click("StartLesson");
        if (lesson == "move") {
            tour.Picture("lesson-begun");
            tour.Visit("Pause", "lesson-paused");
            tour.Click("Resume");
            // One sideways drag meets the goal of this lesson; the others need a ball to be
            // played, and so a Player.
            tour.Drag({200, 400}, {500, 400}, 70);
        } else {
            // The drill goes by the lesson the game itself is in, so this has to come after
            // StartLesson.
            Drill(player, TutorialCheck::Lesson());
            PlayUntil(tour, player, Shows("NextLesson"), 0.4);
            LetGo(tour, player);
        }
        tour.Picture(fmt::format("lesson-{}", lesson));
        tour.Click("NextLesson", 0.5);
    }
    tour.Await("TrainingDone Dialog", 0.5);
    tour.Picture("lessons-done");
}

void TourMatch(TourStage& tour) {
    constexpr int Milestone = 12;
    HastenMilestones(tour.http.master, Milestone);
    tour.GiveCoins(120);
    tour.LaunchAsRegular();
    tour.Click("Play");
    tour.Click("PlayMatch");
    tour.Await("StartMatch");
    tour.Picture("match-start");
    tour.Click("StartMatch", 0);

    Player player(1, Player::Practised);
    player.Enter();
    const Ref<BallBase> ball = engine::Scene::Find<BallBase>();
    const Ref<ScoreManager> score = engine::Scene::Find<ScoreManager>();
    // However the rallies go, the match must last until its milestone.
    const auto lasting = [score](auto condition) {
        return [score, condition] {
            // Runs at every check: a life of 1 goes back to 2, while 5 stays 5. It ends with the
            // last wait wrapped in it, so LoseMatch can lower the life afterwards.
            score->life = std::max(score->life, 2);
            return condition();
        };
    };
    PlayUntil(tour, player, lasting(Shows("YourServe")), 1);
    tour.Picture("match-your-serve");
    PlayUntil(tour, player, lasting(Shows("OpponentServe")), 1);
    tour.Picture("match-their-serve");
    PlayUntil(tour, player, lasting(Shows("Level Up")), 0.9);
    tour.Picture("match-level-up");
    // A rally that ends before its count reaches 3 does no harm, as the wait goes on into the next
    // one.
    PlayUntil(tour, player, lasting([ball] { return ball->play && !ball->rallyEnd && ball->rallyCount == 3; }), 0.3);
    tour.Picture("match-rally");
    LetGo(tour, player);
    tour.Visit("Pause", "match-paused");
    tour.Click("Resume");

    PlayUntil(tour, player, lasting(Shows("Close Ad")), 1);
    LetGo(tour, player);
    tour.Picture("ad-interstitial");
    tour.Visit("Close Ad", "match-milestone");
    tour.Click("PlayOn");

    LoseMatch(tour);
    tour.Picture("match-continue");
    GiveUp(tour);
    tour.Picture("rating");
    tour.Click("Stars");
    tour.Visit("Rate", "rating-help");
    tour.Visit("Close", "result-record");

    // A second match, because the rating prompt came after the first: this time giving up leads
    // straight to the result.
    tour.Click("Retry");
    tour.Click("PlayMatch");
    tour.Click("StartMatch");
    LoseMatch(tour);
    GiveUp(tour);
    tour.Picture("result");
}

} // namespace playtest
