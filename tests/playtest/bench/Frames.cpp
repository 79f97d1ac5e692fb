/*
 * Measures frame times, allocations and draw calls on the title, in matches and in a lesson, and
 * sets them beside a bare floor frame. Measure hooks a note-taker to the stage for the length of
 * one activity, and the samples gather in FrameBench until MeasureFrames sums them up. The order
 * is fixed: a match must be loaded before Play, and the lesson is reached from wherever the last
 * match stopped. Frames run outside Measure, such as those of loading, leave no samples.
 */
#include "playtest/bench/Frames.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "foundation/scene/SceneChange.h"
#include "match/ball/BallBase.h"
#include "match/control/PlayGameController.h"
#include "playtest/MatchStage.h"
#include "playtest/bench/DesktopStage.h"
#include "playtest/bench/Floor.h"
#include "playtest/bench/Gauges.h"
#include "scenes/Texts.h"

namespace playtest {
namespace {

constexpr int FramesPerFloor = 3;
/// For a screen on which nothing is played.
constexpr int WatchedFrames = 180;
// The quantile reported as p99: 99 of 100 frames took no longer.
constexpr double Rare = 0.99;

class FrameBench {
public:
    explicit FrameBench(std::uint64_t seed) : player_(seed, Player::Practised) {
        stage_.Await(SceneName::Title);
        engine::Random::Seed(seed);
        // The floor's first frame compiles its shader.
        TimeFloor();
    }

    /// The median frame of the screen as it stands.
    double Watch() {
        Samples frames;
        Measure([&frames](const DesktopStage::Cost& cost) { frames.Add(cost.milliseconds); },
                [this] { stage_.Frames(WatchedFrames); });
        return frames.Median();
    }

    void LoadMatch() {
        // On a rematch the Game scene may already be the active one, and Await alone would be
        // content with it. Waiting for the old ball to vanish makes sure that the ball found below
        // is the new one.
        const Ref<BallBase> previous = ball_;
        PlayGameController::StartGame(false, false, false);
        static_cast<void>(stage_.Until([previous] { return !previous; }));
        stage_.Await(SceneName::Game);
        ball_ = engine::Scene::Find<BallBase>();
        player_.Enter();
    }

    /// A lost match shows its result after an ad, which holds the game beneath it until it is closed.
    void AwaitResult() {
        constexpr int MostFrames = 1200;
        // The result counts as shown once Retry can be seen. The limit keeps a result that does
        // not come from holding up the bench for good.
        for (int frame = 0; frame < MostFrames && !support::Stage::FindVisible("Retry"); ++frame) {
            if (const Node button = MatchStage::ButtonInTheWay(*ball_)) {
                stage_.Tap(button);
            } else {
                stage_.Frames();
            }
        }
    }

    /// One match after another.
    void Play(double seconds) {
        const double end = NowMilliseconds() + seconds * 1000;
        // Time alone does not end the loop: it goes on until a rally has ended, so that the mean
        // of allocations per call has at least one sample. Even zero seconds play up to the first
        // call.
        while (NowMilliseconds() < end || callAllocations.Count() == 0) {
            if (*GameControllerBase::gameEnd) {
                AwaitResult();
                LoadMatch();
            }
            Measure([this](const DesktopStage::Cost& cost) { NoteMatchFrame(cost); }, [this] { PlayOn(); });
        }
        // Leaves no touch held down for the screens that follow.
        player_.LetGo();
    }

    void OpenLesson() {
        // By way of the other scenes, so that their memory counts too.
        for (const SceneName scene : {SceneName::RacketSelect, SceneName::PlayData, SceneName::Title}) {
            SceneChange::FadeCanvasGroup(scene);
            stage_.Await(scene);
        }
        stage_.Click("Training");
        stage_.Click(text::SmashTitle.name);
        stage_.Await(SceneName::Training);
    }

    const std::vector<std::string>& Faults() const { return stage_.faults; }

    Samples floor;
    /// Every frame of a match: also those of scoring, saving and dialogs.
    Samples match;
    /// Of the frames in which a rally ends and the call goes up.
    Samples callAllocations;
    // Of the frames from the serve to the one before that.
    Samples rally;
    Samples logic;
    Samples allocations;
    Samples drawCalls;

private:
    void Measure(const std::function<void(const DesktopStage::Cost&)>& note, const Action& play) {
        // The hook refers to the arguments of Measure, so it is taken off again before they go out
        // of scope.
        stage_.onFrame = [&](const DesktopStage::Cost& cost) {
            note(cost);
            // Floor frames are taken in among the game's own, at frame counts such as 30, 33 and
            // 36, so both meet the same load on the machine. The stage has stopped its clock
            // before it calls the hook, so this time is not added to the game's frame.
            if (Time::FrameCount() % FramesPerFloor == 0) {
                floor.Add(TimeFloor());
            }
        };
        play();
        stage_.onFrame = nullptr;
    }

    double TimeFloor() {
        const double start = NowMilliseconds();
        floorPicture_.Draw();
        // Presents and waits for GL just as a game frame does, so the two times can be compared.
        stage_.Show();
        return NowMilliseconds() - start;
    }

    void PlayOn() {
        if (const Node button = MatchStage::ButtonInTheWay(*ball_)) {
            player_.LetGo();
            stage_.Frames();
            stage_.Tap(button);
        } else {
            player_.Act();
            stage_.Frames();
        }
    }

    void NoteMatchFrame(const DesktopStage::Cost& cost) {
        match.Add(cost.milliseconds);
        const bool inFlight = ball_->play && !ball_->rallyEnd;
        // Compares this frame with the last. For in flight, in flight, ended, the first two go to
        // the rally samples and the third to the call's; a further idle frame counts only in
        // match.
        if (std::exchange(wasInFlight_, inFlight) && !inFlight) {
            callAllocations.Add(cost.allocations);
        } else if (inFlight) {
            rally.Add(cost.milliseconds);
            logic.Add(cost.logicMilliseconds);
            allocations.Add(cost.allocations);
            drawCalls.Add(cost.drawCalls);
        }
    }

    // The stage comes first because the floor needs the GL context, both when it is made and when
    // it is destroyed.
    DesktopStage stage_;
    Floor floorPicture_;
    Player player_;
    Ref<BallBase> ball_;
    bool wasInFlight_ = false;
};

} // namespace

Report MeasureFrames(std::uint64_t seed, double matchSeconds) {
    FrameBench bench(seed);
    const double title = bench.Watch();
    bench.LoadMatch();
    // Taken before Play, while the start dialog is still open.
    const double dialog = bench.Watch();
    bench.Play(matchSeconds);
    bench.OpenLesson();
    const double demonstration = bench.Watch();

    // The median comes from rally frames only, while the p99 and the worst cover every measured
    // match frame, dialogs and saving included. Memory is read last, so that its peak takes in all
    // the scenes visited.
    return {{{"floor_ms", bench.floor.Median()},
             {"floor_p99_ms", bench.floor.Quantile(Rare)},
             {"title_ms", title},
             {"match_ms", bench.rally.Median()},
             {"match_p99_ms", bench.match.Quantile(Rare)},
             {"match_worst_ms", bench.match.Most()},
             {"dialog_ms", dialog},
             {"demonstration_ms", demonstration},
             {"logic_ms", bench.logic.Median()},
             {"allocations_per_frame", bench.allocations.Mean()},
             {"allocations_per_call", bench.callAllocations.Mean()},
             {"draw_calls", static_cast<int>(bench.drawCalls.Most())},
             {"rally_frames", bench.rally.Count()},
             {"rss_mb", PeakResidentMegabytes()}},
            bench.Faults()};
}

} // namespace playtest
