/*
 * Builds one gallery scene out of the widget kit and tests it as a player would meet it, with
 * taps, presses and frames. Show launches the scene and sets the language, and BuildGallery leaves
 * handles to the play button, the dropdown, the list and the dialog in the fixture for the tests
 * to act on. The play button and the dialog's Buy button raise the same click counter, so one
 * number tells whether a tap got through. Show has to run before a handle is used, and again after
 * NewRun.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/localization/Localization.h"
#include "scenes/kit/Widgets.h"
#include "scenes/models/Backdrop.h"
#include "support/GameStage.h"
#include "support/Screenshot.h"

#include <cstdlib>

namespace {

using namespace scenes;
using namespace scenes::widgets;

class WidgetKitTest : public support::GameTest {
protected:
    /// One of everything.
    void BuildGallery(Node scene) {
        BuildBackdrop(MenuCamera(scene, {0, 0, -1}, 40));
        const ScreenParts screen = Screen(scene);
        Counter(Header(screen.content, text::Rackets, {}), DiamondTextSet::ItemType::Coin, [] {});
        const Node column = Fill(Column(screen.content), {24, 110, 24, 8});

        play = PrimaryButton(column, text::Play, [this] { ++clicks; });
        const Node buttons = Row(column);
        Button(buttons, text::Settings, {});
        Button(buttons, text::Lottery, {}, {.tone = Tone::Gold});
        Button(buttons, text::Training, {}).button->SetInteractable(false);
        const Node tabs = Row(column);
        Tab(tabs, text::Ranking, {}).plate->SetColor(theme::Blue);
        Tab(tabs, text::Presents, {});
        CheckRow(column, text::Settings, sprite::IconMusic, {});
        Slider(column, 0, 1)->SetValue(0.4F);
        const Node fields = Row(column);
        Flex(InputField(fields, 12, text::Profile));
        dropdown = Flex(Dropdown(fields));
        // The options are literals and not localized texts, so Japanese glyphs are needed in the
        // English pass as well.
        dropdown->SetOptions({"One", "ふたつ"});
        Meter(column, {400, 20})->SetFillAmount(0.6F);
        const Node lists = Row(column, 32);
        list = Flex(List(lists, 240));
        for (int i = 0; i < 6; ++i) {
            FigureRow(list.content, text::Stats)->SetText("42");
        }
        EmptyNote(Flex(List(lists, 240)), text::Loading);
        const Node menu = Row(column, 0);
        MenuButton(menu, text::Ranking, sprite::IconTrophy, {});
        Badge(NodeOf(MenuButton(menu, text::Presents, sprite::IconGift, {}).plate));
        MenuButton(menu, text::Stats, sprite::IconStats, {});
        MenuButton(menu, text::Profile, sprite::IconProfile, {});

        // The dialog is only built here. A test that needs it calls openClose->Open() and lets
        // time pass.
        dialog = Dialog(screen.dialogs, {.title = text::Lottery, .closeButton = true});
        Label(dialog.body, text::ConnectionError);
        IconLabel(dialog.body, sprite::Coin)->SetText("× 100");
        FigureRow(dialog.body, text::Stats)->SetText("57");
        QuietButton(dialog.actions, text::Cancel, dialog.Closer());
        PrimaryButton(dialog.actions, text::Buy, [this] { ++clicks; });
        Confetti(dialog.root);
    }

    // The language is set after the launch, and two frames are then played before a test reads or
    // taps anything.
    void Show(Language language) {
        run->Launch({.scenes = {{"Gallery", [this](Node scene) { BuildGallery(scene); }}}});
        Kitebase::Localization::Localization::Initialize(static_cast<int>(language));
        Frames(2);
    }

    /// Set QUILLSPAR_PICTURES to a folder to look at the kit.
    void ExpectEveryLabelToFit(const std::string& picture) {
        for (ui::Text* label : engine::Scene::Live<ui::Text>()) {
            EXPECT_FALSE(label->Layout().overflows || label->Layout().lacksGlyphs) << label->GetText();
        }
        // Without the variable no picture is taken, and the check of the labels is the same either
        // way.
        if (const char* folder = std::getenv("QUILLSPAR_PICTURES")) {
            support::Screenshot(engine::Format("{0}/{1}.png", folder, picture));
        }
    }

    int clicks = 0;
    ButtonParts play;
    ListParts list;
    DialogParts dialog;
    Ref<ui::Dropdown> dropdown;
};

// The dropdown is opened first so that its option labels are among the live ones when the check
// runs. Back leaves it again before the dialog opens for the second check.
TEST_F(WidgetKitTest, EveryLabelFitsInBothLanguages) {
    for (const auto& [language, suffix] : {std::pair(Language::Japanese, "ja"), std::pair(Language::English, "en")}) {
        NewRun();
        Show(language);
        Tap(NodeOf(dropdown));
        ExpectEveryLabelToFit(engine::Format("kit-{0}", suffix));
        Back();
        dialog.openClose->Open();
        Seconds(1);
        ExpectEveryLabelToFit(engine::Format("dialog-{0}", suffix));
    }
}

TEST_F(WidgetKitTest, AButtonSinksAndClicksUnlessItIsDisabled) {
    Show(Language::English);
    // Press takes a point on the screen, while the node's position is on the canvas, hence the
    // conversion.
    Press(ui::CanvasToScreen(play.root.Position()));
    EXPECT_LT(play.face.LocalScale().x, 1);
    Release();
    EXPECT_EQ(play.face.LocalScale().x, 1);
    play.button->SetInteractable(false);
    Tap(play.root);
    // Press and Release made the one click. The tap on the disabled button adds neither a click
    // nor a sound.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(audio.Count("SE_ButtonNormal"), 1);
}

TEST_F(WidgetKitTest, DialogsAndOverlaysShieldWhatLiesBeneath) {
    Show(Language::English);
    dialog.openClose->Open();
    Seconds(0.5);
    Tap(play.root);
    Tap(dialog.frame.Find("Close"));
    // Buy is tapped right after Close, before the wait for the dialog to become inactive, so a
    // dialog on its way out must not take clicks either.
    Tap(dialog.actions.Find("Buy"));
    ASSERT_TRUE(Until([&] { return !dialog.root.IsActive(); }));
    CommunicationPanel::OpenLoad();
    Tap(play.root);
    // Three taps have been swallowed by now: play under the dialog, Buy in the closing dialog, and
    // play under the loading overlay.
    EXPECT_EQ(clicks, 0);

    CommunicationPanel::CloseLoad();
    Tap(play.root);
    EXPECT_EQ(clicks, 1);
}

} // namespace
