#pragma once

#include "foundation/data/BoosterType.h"
#include "playtest/Report.h"
#include "support/DirectHttpClient.h"

#include <array>
#include <set>

namespace playtest {

/// Keeps books of its own on the player's coins and boosters, from what the game tells the server, and holds the
/// game's numbers against them.
class Ledger {
public:
    explicit Ledger(Report& report) : report_(report) {}

    /// At the start of a run. With `carriedOver`, nothing may have changed since the last one ended.
    void Open(bool carriedOver);
    void Book(const support::DirectHttpClient::Request& request);
    /// After each frame's requests are booked. Without a network the game reports nothing, so its word is taken.
    void Reconcile(bool online);
    /// When a scene has loaded: the boosters taken since the last must be the ones at work in it.
    void EnterScene(bool isMatch);

private:
    using Boosters = std::array<int, BoosterTypeCount>;

    void BookCoins(const support::DirectHttpClient::Request& request, const char* amountField, int sign);
    void ReconcileBoosters(bool exact);
    static Boosters HeldBoosters();

    Report& report_;
    std::int64_t coins_ = 0;
    Boosters boosters_{};
    Boosters taken_{};
    /// Of this run: no more purchases may be credited than there are receipts.
    std::set<std::string> receipts_;
    std::size_t purchases_ = 0;
    /// The first start-up of an install hands out boosters.
    bool giftIsDue_ = false;
};

} // namespace playtest
