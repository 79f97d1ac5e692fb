#pragma once

#include "engine/Prelude.h"
#include "match/training/TutorialCheck.h"
#include "scenes/Texts.h"
#include "scenes/kit/Theme.h"

#include <array>
#include <functional>

namespace scenes::training {

struct LessonWords {
    TextKey title;
    /// For the list of the lessons.
    TextKey summary;
    TextKey goal;
    TextKey tip;
    /// The gesture, in one line.
    TextKey reminder;
};

/// In the order of `TutorialCheck::TutorialMenu`.
inline constexpr std::array<LessonWords, TutorialCheck::LessonCount> Lessons{{
    {text::MoveTitle, text::PickMoveSummary, text::MoveGoal, text::MoveTip, text::MoveReminder},
    {text::HitTitle, text::PickHitSummary, text::HitGoal, text::HitTip, text::HitReminder},
    {text::SmashTitle, text::PickSmashSummary, text::SmashGoal, text::SmashTip, text::SmashReminder},
    {text::CurveTitle, text::PickCurveSummary, text::CurveGoal, text::CurveTip, text::CurveReminder},
    {text::CutTitle, text::PickCutSummary, text::CutGoal, text::CutTip, text::CutReminder},
    {text::StopTitle, text::PickStopSummary, text::StopGoal, text::StopTip, text::StopReminder},
    {text::ServeTitle, text::PickServeSummary, text::ServeGoal, text::ServeTip, text::ServeReminder},
}};

/// The training's own canvases and its second camera, all between the screen and the pause menu.
namespace order {

inline constexpr int Panels = theme::order::Screen + 2;
inline constexpr int DemoCamera = theme::order::Screen + 4;
inline constexpr int DemoFinger = theme::order::Screen + 6;
inline constexpr int TopBar = theme::order::Screen + 8;

} // namespace order

/// Builds a node for each lesson, and shows only the present lesson's; after the last lesson, none. `owner` has to stay
/// active, and the same node may serve several lessons.
void PerLesson(Node owner, const std::function<Node(int number)>& build);

} // namespace scenes::training
