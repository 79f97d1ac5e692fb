/*
 * Turns events of a match into lifetime counters, using small flags that are armed by one call and
 * settled by a later one. A shot is opened by SpinCheckSet and CrossHit and counted by SpinCheck
 * and CrossCheck. Aces are armed by a serve, cancelled by NonAce and settled in ResetAction. Rally
 * lengths gather in a list until BattleEnd stores their mean.
 */
#include "match/stats/OperationMonitor.h"

#include "foundation/data/Data.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

void Raise(Stored<int> counter) {
    // Stays at the largest value instead of overflowing.
    counter.Set(engine::SaturatingAdd(counter(), 1));
}

/// By `spinNumber`.
constexpr std::array ShotCounters{Data::SpinDriveCount, Data::SpinCurveLeftCount, Data::SpinCurveRightCount,
                                  Data::SpinCutCount};

} // namespace

void OperationMonitor::SpinCheckSet() {
    spinNumber = Drive;
}

void OperationMonitor::SpinChenge(int kind) {
    // Without an open shot nothing changes, so a late call cannot revive one already counted.
    if (spinNumber != Cut && spinNumber >= 0) {
        spinNumber = kind;
    }
}

void OperationMonitor::SpinCheck() {
    if (spinNumber >= 0 && spinNumber < std::ssize(ShotCounters)) {
        Raise(ShotCounters.at(spinNumber));
    }
    spinNumber = NoShot;
}

void OperationMonitor::CrossHit(float x) {
    hitPosX = x;
    crossCheck = false;
}

void OperationMonitor::CrossCheck(float x) {
    // The centre line belongs to the positive side: 0.3 to -0.2 counts as a change, 0 to 0.5 does
    // not.
    const bool changedSide = (hitPosX >= 0) != (x >= 0);
    if (!crossCheck && changedSide) {
        Raise(Data::CrossHitCount);
    }
    // Set whether or not the ball crossed, so only the first call after CrossHit decides.
    crossCheck = true;
}

void OperationMonitor::OutCheck(bool noHit) {
    if (noHit) {
        Raise(Data::OutHitCount);
    }
}

void OperationMonitor::ServeAdd() {
    Raise(Data::ServeCount);
    serviceAceCheck = true;
}

void OperationMonitor::EnemyServeCheck() {
    returnAceCheck = true;
}

void OperationMonitor::ServeReturnAdd() {
    // The flag stays set, because ReturnAceAdd needs it to tell whether this return won the point.
    if (returnAceCheck) {
        Raise(Data::ServeReturnCount);
    }
}

void OperationMonitor::NonAce() {
    serviceAceCheck = false;
    returnAceCheck = false;
}

void OperationMonitor::ServiceAceAdd() {
    if (serviceAceCheck) {
        Raise(Data::ServiceAceCount);
    }
}

void OperationMonitor::ReturnAceAdd() {
    if (std::exchange(returnAceCheck, false)) {
        Raise(Data::ServeReturnAceCount);
    }
}

void OperationMonitor::RallyAdd() {
    ++rallyCount;
}

void OperationMonitor::ResetAction(bool pointIsPlayer) {
    // Rallies without a hit are left out, so they do not pull the mean down.
    if (rallyCount != 0) {
        rallyAverageList.push_back(std::exchange(rallyCount, 0));
    }
    if (pointIsPlayer) {
        ServiceAceAdd();
        ReturnAceAdd();
    }
}

void OperationMonitor::BattleEnd() {
    const int hits = std::accumulate(rallyAverageList.begin(), rallyAverageList.end(), 0);
    // Only an empty list gets here, which would otherwise divide by zero.
    if (hits <= 0) {
        return;
    }
    const int slot = std::clamp(Data::RallyAverageNumber(), 0, Data::RallyAverageSlots - 1);
    Data::RallyAverageRecord(slot, static_cast<float>(hits) / static_cast<float>(rallyAverageList.size()));
    // The slots form a ring, so after the last one the first is overwritten. Rallies of 4, 6 and 5
    // hits store 5.0. The list is not emptied, so call this once a match.
    Data::SetRallyAverageNumber((slot + 1) % Data::RallyAverageSlots);
}
