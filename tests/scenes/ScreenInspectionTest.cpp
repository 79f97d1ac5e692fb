// The tour passes only as long as its checks stay silent, so each is shown a fault here.

#include "support/ScreenInspection.h"

#include "scenes/kit/Widgets.h"
#include "support/DialogCensus.h"
#include "support/GameStage.h"

#include <gmock/gmock.h>

namespace {

using namespace scenes;
using namespace scenes::widgets;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Inspection = support::GameTest;

// The box is a fixed 200 by 40, so whether a case overflows depends on its text and style alone.
void Words(Node canvas, std::string_view text, const LabelStyle& look = {}) {
    Sized(ValueLabel(canvas, look), {200, 40})->SetText(text);
}

void ButtonAt(Node canvas, Vec2 position) {
    Put(PrimaryButton(canvas, text::Ok, {}), anchor::Center, position);
}

// Each case starts a new run, which drops the scene of the case before. ElementsAre with one
// matcher demands exactly one fault, so a scene that breaks two rules fails here just as one that
// breaks none.
TEST_F(Inspection, FindsEachKindOfFault) {
    struct Case {
        const char* fault;
        void (*build)(Node canvas);
    };
    const std::vector<Case> cases{
        {"overflows", [](Node c) { Words(c, "Far too many words for this box"); }},
        {"is cut short", [](Node c) { Words(c, "Far too many words for this box", {.oneLine = true}); }},
        {"overflows its row",
         [](Node c) {
             // The label keeps its width of 200 in a row of 100, so the row is what overflows, not
             // the label's own box.
             Words(Sized(Row(c), {100, 40}), "Wide");
         }},
        {"is too small", [](Node c) { Words(c, "Small", {.size = 23}); }},
        {"lacks a glyph", [](Node c) { Words(c, "ก"); }},
        {"lacks its value", [](Node c) { Words(c, "Day {0}"); }},
        {"is an undefined key",
         [](Node c) {
             Sized(Label(c, {"9999", "Missing"}), {200, 40});
         }},
        {"has too small a hit area",
         [](Node c) {
             Sized(PrimaryButton(c, text::Ok, {}), {200, 87});
         }},
        {"is off the screen",
         [](Node c) {
             ButtonAt(c, {240, 0});
         }},
        {"is under the banner",
         [](Node c) {
             ButtonAt(c, {0, -500});
         }},
        {"is covered",
         [](Node c) {
             // The centres lie 200 apart, which still lets the two buttons overlap. One fault is
             // expected, so the pair must be reported once and not once for each button.
             ButtonAt(c, {0, 0}), ButtonAt(c, {200, 0});
         }},
        {"has no way out", [](Node c) { Dialog(c, {.title = text::Settings}).openClose->Open(); }},
    };
    for (const Case& each : cases) {
        NewRun();
        each.build(Canvas(Node::Create("Scene"), "Screen", theme::order::Screen));
        Seconds(1);
        EXPECT_THAT(support::InspectScreen().faults, ElementsAre(EndsWith(each.fault)));
    }
}

// Three notices are built and two opened. Ranking stays closed and Settings lies under Profile, so
// both count as unseen, and covering Settings is no fault.
TEST_F(Inspection, OnlyTheDialogOnTopCountsAsSeenAndItMayCoverTheRest) {
    const Node canvas = Canvas(Node::Create("Scene"), "Screen", theme::order::Screen);
    Notice(canvas, text::Ranking, {sprite::IconBell, theme::Gold}, text::Loading);
    Notice(canvas, text::Settings, {sprite::IconBell, theme::Gold}, text::Loading).openClose->Open();
    Notice(canvas, text::Profile, {sprite::IconBell, theme::Gold}, text::Loading).openClose->Open();
    Seconds(1);

    const support::ScreenInspection inspection = support::InspectScreen();
    EXPECT_THAT(inspection.faults, IsEmpty());
    support::DialogCensus census;
    // The census takes the filter of the inspection just made, so a dialog that the inspection
    // passed over is not counted as seen.
    census.Take(inspection.filter);
    EXPECT_THAT(census.Unseen(), ElementsAre("Ranking Dialog", "Settings Dialog"));
}

} // namespace
