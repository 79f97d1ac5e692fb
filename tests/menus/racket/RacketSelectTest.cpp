/*
 * Drives the racket menu as a player would, with taps, drags and the Back key, and reads the
 * outcome from the visible nodes, the saved data and the count of server requests. Saved data has
 * to be in place before Open launches the scene, and Open itself puts racket 1 back to level 1
 * whatever was stored for it. The list runs from scrollbar value 1 at the first racket down to 0
 * at the last, so many checks turn a list index into a scrollbar value or the reverse. The waits
 * matter, because scrolling, dialogs and the preview's turning take time.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/data/Data.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "menus/racket/ParameterCheck.h"
#include "menus/racket/RacketSelectManager.h"
#include "scenes/kit/Widgets.h"
#include "support/SceneFixture.h"

namespace {

class RacketSelectTest : public support::SceneFixture {
protected:
    /// With this racket in use.
    void Open(int racketId = 1, int level = 1) {
        // Racket 1 is granted first so that the player owns it whichever racket is opened. With
        // the default arguments the next call merely repeats this one; with racket 15 the player
        // ends up owning two.
        Data::SetRacketData(1, 1);
        Data::SetRacketData(racketId, level);
        Data::SetUseRacket(racketId);
        LaunchAsRegular(SceneName::RacketSelect);
        Frames(3);
    }

    /// By position in the catalogue. The scrolling hint and the template come before them all.
    static Node NodeAt(std::size_t index) { return FindVisible("Racket Node").Parent().Children()[index + 2]; }
    static Ref<ui::Scrollbar> Scrollbar() { return FindVisible("List").GetInChildren<ui::Scrollbar>(); }
    // The comparison is exact, so a card that is still sliding into place does not count as
    // standing out.
    static bool StandsOut(std::size_t index) { return NodeAt(index).Find("Card").LocalPosition().x == 0; }

    static bool PreviewIsBlack() {
        // The last child is taken as the model on show, so the node must have at least one child
        // when this is called.
        const Node model = FindVisible("Racket Model").Children().back();
        return model.GetInChildren<engine::MeshRenderer>()->material.color == Color::Black;
    }

    static float Fill(std::string_view rank, std::string_view bar) {
        // The bar is looked up inside its rank's node, because bar names such as "Base" are used
        // under more than one rank.
        return FindVisible(bar, FindVisible(rank)).Get<ui::Image>()->FillAmount();
    }

    static int Stars() {
        // A slot is lit when its first child is active, so a slot must not list another child
        // ahead of its star.
        const auto isLit = [](Node slot) { return slot.Children().front().IsActive(); };
        return static_cast<int>(std::ranges::count_if(FindVisible("Stars").Children(), isLit));
    }
};

TEST_F(RacketSelectTest, OpensOnTheRacketInUse) {
    Open(15, 4);
    // Racket 15 sits at index 5 of 31, and the scrollbar counts down from 1, so its value is (30 -
    // 5) / 30.
    EXPECT_FLOAT_EQ(Scrollbar()->Value(), 25.0F / 30);
    EXPECT_EQ(Words("Racket Name"), "SimpleMarkPeCH");
    EXPECT_EQ(Words("Owned Count"), "Owned 02/31");
    EXPECT_TRUE(StandsOut(5));
    EXPECT_FALSE(StandsOut(0));
    EXPECT_TRUE(FindVisible("In Use", NodeAt(5)));
    // Level 1 has no star, so level 4 lights three.
    EXPECT_EQ(Stars(), 3);
    const float fullPower = RankScale::OfAllTables().powerMaxRank;
    EXPECT_FLOAT_EQ(Fill("RankPower", "Base"), 7.5F / fullPower);
    // The levelled bar includes the base: three steps of 0.6 above 7.5 make 9.3, divided by the
    // same full rank as the base bar.
    EXPECT_FLOAT_EQ(Fill("RankPower", "Levelled"), (7.5F + 3 * 0.6F) / fullPower);
}

TEST_F(RacketSelectTest, EveryRacketCanBeDraggedToTheCentreAndSelected) {
    for (const RacketModelData& racket : MstData::RacketMsts()) {
        // Owning every racket keeps the locked dialog out of the loop. Open then lowers racket 1
        // to level 1 again.
        Data::SetRacketData(racket.racketID, 2);
    }
    Open();
    EXPECT_FALSE(FindVisible("Stars")) << "the starter has no levels";
    // Index 0 is skipped because it is already in use and centred, so selecting it would prove
    // nothing.
    for (std::size_t index = 1; index < MstData::RacketMsts().size(); ++index) {
        Press(CenterOf(NodeAt(index)));
        // The first move only begins the drag; resting at the end keeps it from becoming a fling.
        MoveTo(CenterOf(NodeAt(index)) + Vec2(0, 20));
        // Each pass drags the next node from its place beside the centre to the middle of the
        // list, so it relies on the previous pass having ended centred.
        MoveTo(CenterOf(FindVisible("List")));
        Seconds(0.3);
        Release();
        Tap(FindVisible("UseRacket"));
        // An assertion rather than an expectation: once one racket is missed, the following drags
        // would start from the wrong place.
        ASSERT_EQ(Data::UseRacket(), MstData::RacketMsts()[index].racketID);
    }
    EXPECT_FALSE(NodeAt(0).Find("Card").IsActive()) << "far nodes draw nothing";
}

TEST_F(RacketSelectTest, ATapTakesAnOwnedRacketIntoUseAndScrollsToIt) {
    Data::SetRacketData(13, 3);
    Open();
    // Counted after opening, so that requests sent by the launch do not enter the comparison at
    // the end.
    const int userRecords = http.Count("Main/UpdateUser");
    Tap(NodeAt(3));
    EXPECT_EQ(Data::UseRacket(), 13);
    // No time has passed since the tap, so the racket's figures change at once and do not wait for
    // the scroll. Level 3 adds two steps of 1.2 to 25.25, which makes 27.65.
    EXPECT_FLOAT_EQ(*RacketData::spinRank, 25.25F + 2 * 1.2F);
    EXPECT_TRUE(FindVisible("In Use", NodeAt(3)));
    EXPECT_FALSE(FindVisible("In Use", NodeAt(0)));

    // Half a second catches the list on its way; with the 0.6 seconds below it has had 1.1 seconds
    // and has arrived.
    Seconds(0.5);
    EXPECT_EQ(Words("Racket Name"), "HighGrip19FL") << "the nodes that pass the centre are ignored";
    EXPECT_FALSE(StandsOut(3));
    Seconds(0.6);
    EXPECT_TRUE(StandsOut(3));
    EXPECT_EQ(http.Count("Main/UpdateUser"), userRecords + 1);
}

TEST_F(RacketSelectTest, ALockedRacketIsMaskedAndCannotBeUsed) {
    Open();
    // Open grants only racket 1 here, so the node at index 2 is locked.
    Tap(NodeAt(2));
    Seconds(1.1);
    EXPECT_EQ(Words("Racket Name"), "???????");
    EXPECT_EQ(Fill("RankSpin", "Base") + Fill("RankSpin", "Levelled"), 0);
    EXPECT_TRUE(FindVisible("Preview Lock"));
    EXPECT_TRUE(PreviewIsBlack());
    // The tap on the locked racket has already brought up a message, which must be closed before
    // the button beneath it can be pressed.
    Click("Ok");
    Click("UseRacket");
    EXPECT_TRUE(FindVisible("RacketLocked Dialog"));
    EXPECT_EQ(Data::UseRacket(), 1);

    // The first Back is spent on closing the dialog; only the second leaves the scene.
    Back();
    EXPECT_FALSE(Reaches(SceneName::Title, 1));
    Back();
    EXPECT_TRUE(Reaches(SceneName::Title));
}

TEST_F(RacketSelectTest, ADrawnRacketShowsAsOwnedAtTheCentre) {
    // One is centred before the draw, and shows at once; the other is scrolled to.
    for (const auto& [racketId, index, wait] : {std::tuple(12, 2, 0.0), std::tuple(40, 30, 1.1)}) {
        // A fresh run for each pair keeps the first pass's draw and scroll position out of the
        // second.
        NewRun();
        for (const RacketModelData& racket : MstData::RacketMsts()) {
            // Only the wanted racket is left unowned, so a count of 31/31 after the draw proves
            // that this one was drawn.
            Data::SetRacketData(racket.racketID, racket.racketID == racketId ? 0 : 10);
        }
        // Adds the difference, so the balance is exactly 100 whatever it was: with 30 coins, 70
        // are given.
        GiveCoins(100 - Data::CoinCount());
        Open();
        // 28/30 centres index 2. Racket 12 is therefore already in the middle and needs no wait,
        // while racket 40 at index 30 is 28 nodes away.
        Scrollbar()->SetValue(28.0F / 30);
        Click("Lottery");
        Click("Draw");
        Click("Skip");
        Seconds(wait);
        EXPECT_EQ(Words("Racket Name"), MstData::RacketById(racketId).nameEng);
        EXPECT_EQ(Words("Owned Count"), "Owned 31/31");
        EXPECT_TRUE(StandsOut(index));
        EXPECT_FALSE(FindVisible("Lock", NodeAt(index)));
        EXPECT_FALSE(PreviewIsBlack());
    }
}

TEST_F(RacketSelectTest, ThePreviewFollowsTheFingerAndTurnsAgainAfterARest) {
    Open();
    const Node model = FindVisible("Racket Model");
    const auto turnDuring = [model](const Action& step) {
        const float before = model.LocalEulerAngles().y;
        step();
        // Wraps the difference into -180 to 180, so a turn across zero keeps its sign: from 10 to
        // 330 degrees reads as -40, not 320.
        return std::remainder(model.LocalEulerAngles().y - before, 360.0F);
    };
    const Vec2 grip = CenterOf(FindVisible("Preview Area"));
    Press(grip);
    // The model turns one degree for each unit the finger moves, and a move to the right lowers
    // the angle.
    EXPECT_NEAR(turnDuring([&] { MoveTo(grip + Vec2(40, 0)); }), -40, 0.1);
    Release();
    // The model rests for about five seconds after the release: still at 4.8, turning again by
    // 5.1. From then on it gains one degree a frame, hence 30 in 30 frames.
    EXPECT_NEAR(turnDuring([&] { Seconds(4.8); }), 0, 0.1);
    Seconds(0.3);
    EXPECT_NEAR(turnDuring([&] { Frames(30); }), 30, 0.1);
}

TEST_F(RacketSelectTest, TheGripIsStoredOnlyWhenSaved) {
    // A sideways grip other than the default, so that saving a new height can be seen to leave it
    // alone.
    Data::SetRacketGripPosX(0.05F);
    Open();
    const auto openGrip = [this] {
        Click("Grip");
        Seconds(0.4);
    };
    openGrip();
    const Node height = FindVisible("Slider", FindVisible("GripHeight"));
    Drag(CenterOf(height), CenterOf(height) + Vec2(200, 0));
    // The picture moves 225 units for each unit of grip: 0.05 gives 11.25 across and the dragged
    // height of 0.2 gives 45 up. The stored height is still 0.09 at this point.
    EXPECT_EQ(FindVisible("Grip Racket").LocalPosition(), Vec3(11.25F, 45, 0));
    EXPECT_FLOAT_EQ(Data::RacketGripPosY(), 0.09F);
    Click("Save");
    EXPECT_FLOAT_EQ(Data::RacketGripPosX(), 0.05F);
    EXPECT_FLOAT_EQ(Data::RacketGripPosY(), 0.2F);

    openGrip();
    // The default button also changes only the open dialog; the stored height stays at 0.2 until
    // Save writes both axes.
    Click("DefaultGrip");
    EXPECT_FLOAT_EQ(Data::RacketGripPosY(), 0.2F);
    Click("Save");
    EXPECT_EQ(Data::RacketGripPosX(), 0);
    EXPECT_FLOAT_EQ(Data::RacketGripPosY(), 0.09F);
}

TEST_F(RacketSelectTest, TheUnlockNoticeOpensOnActivationAndCloses) {
    Open();
    // The dialog starts inactive, so it is fetched with FindNode and not with the search for
    // visible nodes.
    engine::Scene::FindNode("RacketUnlocked Dialog").SetActive(true);
    Click("Ok");
    Seconds(0.5);
    EXPECT_FALSE(FindVisible("RacketUnlocked Dialog"));
}

TEST_F(RacketSelectTest, ParameterCheckShowsEitherSideUnlessLocked) {
    Open(15, 2);
    const Node root = Node::Create("Meters");
    const auto meter = [root] { return scenes::widgets::Meter(root, {100, 20}); };
    const ParameterCheck::View view{meter(), meter(), meter(), meter(), {root.AddChild("?")}};
    const auto check = root.Add<ParameterCheck>(view);
    Frames();
    EXPECT_FALSE(FindVisible("?"));

    // Both sides are measured against the same maxima, so their bars can be compared.
    const RankScale scale = RankScale::OfAllTables();
    const EnemyMst& enemy = MstData::EnemyMsts()[50];
    // A null enemy selects the player's own side, here racket 15 at level 2 with a control rank of
    // 17.3.
    check->ParameterCheckButton(nullptr, false);
    EXPECT_FLOAT_EQ(view.controlMeter->FillAmount(), 17.3F / scale.controlMaxRank);
    check->ParameterCheckButton(&enemy, false);
    EXPECT_FLOAT_EQ(view.staminaMeter->FillAmount(), enemy.stamina / scale.staminaMaxRank);
    // The same enemy as before, so the empty meter and the question mark come from the locked flag
    // alone.
    check->ParameterCheckButton(&enemy, true);
    EXPECT_EQ(view.staminaMeter->FillAmount(), 0);
    EXPECT_TRUE(FindVisible("?"));
}

} // namespace
