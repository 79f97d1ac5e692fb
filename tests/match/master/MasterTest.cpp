/*
 * Checks the tuned opponent ladder and the racket catalogue. The ladder is read as plain data:
 * sample rows are flattened to text and compared whole, then the full table is swept for counts
 * and uniqueness. The racket cases need a running stage; they store values through Data before the
 * model manager is built, and read the selection after the first frames.
 */
#include "engine/render/MeshRenderer.h"
#include "foundation/data/Data.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "match/master/RacketModelManager.h"
#include "scenes/startup/RacketArt.h"
#include "support/GameStage.h"

#include <set>

namespace {

/// Every column of a row but the person, as one line.
std::string Describe(const EnemyMst& row) {
    return engine::Format("L{0} aim{1}+{2} speed {3} reach {4} curve {5} cut {6}/{7} ranks {8}/{9}/{10}/{11} racket "
                          "{12}/{13} {14} {15} {16}",
                          row.level, static_cast<int>(row.aim), row.addPoint, row.moveSpeed, row.distanceGiveUp,
                          row.curvePercent, row.cutTake, row.cutParcent, row.stamina, row.power, row.spin, row.control,
                          row.racketNumber, row.materialNumber, row.rank, row.rankEng, row.rankChn);
}

TEST(EnemyLadder, HasTheTunedValuesAtItsEndsAndSeams) {
    // In these rows the rank is 100 minus the index modulo 100, so the ladder climbs twice: row 23
    // is 77th and row 130 is 70th.
    const std::pair<int, const char*> rows[]{
        {0,
         "L1 aim2+69 speed 0.744 reach 1.2 curve 0 cut 0.5/0 ranks 3.78/5.31/9.83/8.54 racket 1/1 100位 100th 第100位"},
        {23,
         "L2 aim2+62 speed 1.632 reach 1.7 curve 37 cut 12/11 ranks 7.13/7.72/5.07/8.1 racket 0/0 77位 77th 第77位"},
        {98,
         "L7 aim0+39 speed 2.12 reach 3.2 curve 57 cut 49.5/40 ranks 19.01/50.4/50.41/15.48 racket 1/9 2位 2nd 第2位"},
        {100, "L7 aim2+38 speed 2.127 reach 3.2 curve 58 cut 50.5/41 ranks 5.15/16.5/12.25/5.2 racket 1/10 100位 100th "
              "第100位"},
        {130, "L7 aim2+29 speed 2.218 reach 3.8 curve 66 cut 65.5/53 ranks 18/60/38/16 racket 1/37 70位 70th 第70位"},
        {199,
         "L7 aim1+8 speed 2.366 reach 5.2 curve 84 cut 100/81 ranks 20.52/60/84.65/17.48 racket 1/9 1位 1st 第1位"},
    };
    for (const auto& [number, expected] : rows) {
        EXPECT_EQ(Describe(MstData::EnemyMsts()[number]), expected) << "row " << number;
    }
    // English ordinals from 11 to 13 take "th" whatever their last digit, so row 87 is 13th while
    // row 77 is 23rd.
    EXPECT_EQ(MstData::EnemyMsts()[87].rankEng, "13th");
    EXPECT_EQ(MstData::EnemyMsts()[77].rankEng, "23rd");
}

TEST(EnemyLadder, HoldsTwoHundredDifferentPeopleOverSevenLevels) {
    std::array<int, 7> perLevel{};
    std::set<std::string> names;
    for (const EnemyMst& row : MstData::EnemyMsts()) {
        // at() throws for a level outside 1 to 7 instead of writing past the seven counters.
        ++perLevel.at(row.level - 1);
        names.insert(row.nameENG);
        EXPECT_EQ(row.aimPoint.at(static_cast<int>(row.aim)), row.addPoint);
        EXPECT_EQ(std::ranges::count(row.aimPoint, 0), 6);
    }
    EXPECT_EQ(perLevel, (std::array{13, 12, 11, 10, 16, 21, 117}));
    EXPECT_EQ(names.size(), 200U);
}

using Rackets = support::GameTest;

TEST_F(Rackets, AreFoundByIdAndNamedInTheStoredLanguage) {
    const RacketModelData& racket = MstData::RacketById(21);
    // Id 21 sits at index 11, so an id is no position. Equal addresses prove that the table's own
    // row is returned, not a copy.
    EXPECT_EQ(&racket, &MstData::RacketMsts()[11]);
    Data::SetLanguage(Language::Japanese);
    EXPECT_EQ(racket.GetName(), "ハイパワーEX");
    Data::SetLanguage(Language::English);
    EXPECT_EQ(racket.GetName(), "HighPowerEX");
}

TEST_F(Rackets, TheStoredOneIsSelectedAtTheStart) {
    struct Case {
        const char* name;
        int starterLevel;
        int storedId;
        int selectedId;
        float power;
    };
    // A starter at level 0 overrides the stored choice of 21 with racket 1. Id 5 has no row and
    // falls back to racket 1 as well.
    for (const Case& test : {Case{"first start", 0, 21, 1, 11.57F}, Case{"at level 9", 1, 21, 21, 58.4F},
                             Case{"not in the catalogue", 1, 5, 1, 11.57F}}) {
        SCOPED_TRACE(test.name);
        NewRun();
        Data::SetRacketData(1, test.starterLevel);
        Data::SetRacketData(21, 9);
        Data::SetUseRacket(test.storedId);
        scenes::BuildRacketModelManager(Node::Create("Scene"));
        Frames();
        EXPECT_EQ(Data::GetRacketData(1), 1);
        EXPECT_EQ(*RacketData::id, test.selectedId);
        EXPECT_FLOAT_EQ(*RacketData::powerRank, test.power);
    }
}

TEST_F(Rackets, AModelReplacesTheLastOneAndCanBeRepainted) {
    EXPECT_FALSE(RacketModelManager::Instance());
    scenes::BuildRacketModelManager(Node::Create("Scene"));
    const Ref<RacketModelManager> manager = RacketModelManager::Instance();
    const Node hand = Node::Create("Hand");
    // Looked up afresh on each call, because the hand's last child changes when a model is
    // replaced.
    const auto material = [&] { return hand.Children().back().GetInChildren<engine::MeshRenderer>()->material; };

    const Node shakeHand = manager->RacketModelSet(1, 11, hand);
    EXPECT_NEAR(shakeHand.ToWorld({0, 1, 0}).y, 1, 1e-4);
    const std::string firstFace = material().texture;

    manager->RacketModelSet(4, 15, hand, true, false);
    Frames();
    ASSERT_EQ(hand.Children().size(), 1U);
    const Node penHold = hand.Children().back();
    // The model's point one unit up ends at y -0.9: the flip turns 1 into -1 and the lift adds
    // 0.1.
    EXPECT_NEAR(penHold.ToWorld({0, 1, 0}).y, 0.1 - 1, 1e-4) << "raised, and upside down";
    EXPECT_EQ(material().color, Color::Black);
    EXPECT_NE(material().texture, firstFace);

    // A child without a MeshRenderer must not upset the repaint, which keeps the node; material 11
    // brings back the first face.
    penHold.AddChild("Bare");
    manager->RacketModelSet(4, 11, hand, false, true);
    EXPECT_EQ(hand.Children().back(), penHold);
    EXPECT_EQ(material().color, Color::White);
    EXPECT_EQ(material().texture, firstFace);
}

} // namespace
