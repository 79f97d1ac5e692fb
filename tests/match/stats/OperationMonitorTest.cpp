/*
 * Checks how match events become stored statistics. The monitor gathers marks during a shot, a
 * rally or a match, and a closing call turns them into values that are read back through Data.
 * Results depend on the order of these calls.
 */
#include "match/stats/OperationMonitor.h"

#include "foundation/data/Data.h"
#include "support/Fixture.h"

namespace {

class Statistics : public support::EngineTest {
protected:
    OperationMonitor monitor;
};

TEST_F(Statistics, EachShotIsCountedOnceByItsLastKindAndACutStaysACut) {
    const std::vector<std::vector<int>> shots{{},
                                              {OperationMonitor::CurveLeft, OperationMonitor::CurveRight},
                                              {OperationMonitor::Cut, OperationMonitor::CurveLeft}};
    for (const std::vector<int>& changes : shots) {
        // Opens a shot. With no change it counts as a drive, left then right counts as right, and
        // a cut followed by a left curve stays a cut.
        monitor.SpinCheckSet();
        for (const int kind : changes) {
            monitor.SpinChenge(kind);
        }
        monitor.SpinCheck();
        // This curve comes after the check has closed the shot, so the left count must end at 0.
        monitor.SpinChenge(OperationMonitor::CurveLeft);
        monitor.SpinCheck();
    }
    EXPECT_EQ(Data::SpinDriveCount(), 1);
    EXPECT_EQ(Data::SpinCurveRightCount(), 1);
    EXPECT_EQ(Data::SpinCutCount(), 1);
    EXPECT_EQ(Data::SpinCurveLeftCount(), 0);
}

TEST_F(Statistics, OnlyTheFirstJudgementOfAShotCanBeCrossCourt) {
    monitor.CrossHit(0);
    monitor.CrossCheck(0.4F);
    // The shot was already judged at 0.4, so the far side comes too late.
    monitor.CrossCheck(-0.4F);
    EXPECT_EQ(Data::CrossHitCount(), 0);
    monitor.CrossHit(0);
    monitor.CrossCheck(-0.01F);
    monitor.CrossCheck(-0.01F);
    EXPECT_EQ(Data::CrossHitCount(), 1);
}

TEST_F(Statistics, AnAceIsAPointWonBeforeTheOpponentPlaysAgain) {
    for (const bool opponentPlays : {false, true}) {
        monitor.ServeAdd();
        if (opponentPlays) {
            monitor.NonAce();
        }
        monitor.ResetAction(true);

        // Comes before EnemyServeCheck, so it must not spoil an ace on the return that follows.
        monitor.NonAce();
        monitor.EnemyServeCheck();
        monitor.ServeReturnAdd();
        if (opponentPlays) {
            monitor.NonAce();
            monitor.ServeReturnAdd();
        }
        monitor.ResetAction(true);
    }
    EXPECT_EQ(Data::ServeCount(), 2);
    EXPECT_EQ(Data::ServiceAceCount(), 1);
    EXPECT_EQ(Data::ServeReturnCount(), 2);
    EXPECT_EQ(Data::ServeReturnAceCount(), 1);
}

TEST_F(Statistics, TheMeanOfTheRalliesWithAHitGoesRoundTheRing) {
    Data::SetRallyAverageNumber(9);
    monitor.ResetAction(false);
    monitor.BattleEnd();
    EXPECT_EQ(Data::RallyAverageNumber(), 9) << "nothing was hit";

    for (const int hits : {2, 0, 5}) {
        // The rally without a hit is left out: (2 + 5) / 2 = 3.5, where dividing by three would
        // give 2.33.
        monitor.rallyCount = hits;
        monitor.ResetAction(false);
    }
    monitor.BattleEnd();
    EXPECT_EQ(Data::RallyAverageLoad(9), 3.5F);
    EXPECT_EQ(Data::RallyAverageNumber(), 0);

    Data::SetRallyAverageNumber(-7);
    // No rally was added since, so the same mean is written again, now to slot 0 in place of -7.
    monitor.BattleEnd();
    EXPECT_EQ(Data::RallyAverageLoad(0), 3.5F) << "a damaged slot number is brought back into the ring";
}

} // namespace
