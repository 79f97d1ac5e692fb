#pragma once

#include "engine/Prelude.h"

#include <array>
#include <vector>

class CoinHit;

/// Holds the template of the table's coins, the coin that is on the table and the count of those collected.
class CoinEmergenceSet final : public engine::Component {
public:
    /// Coins stand on a grid of this many rows.
    static constexpr int Rows = 5;
    using Masses = std::array<std::vector<int>, Rows>;

    struct View {
        /// On an inactive template.
        Ref<::CoinHit> coinHit;
    };

    explicit CoinEmergenceSet(View view) : view(view) {}

    Ref<::CoinHit> CoinHit() const { return view.coinHit; }
    /// For each row, the columns that are taken.
    Masses& MassList() { return massList; }
    int CoinGetCount() const { return coinGetCount; }
    void SetCoinGetCount(int count) { coinGetCount = count; }
    /// The number of coins that the grid has to hold, which sets its columns.
    int VideoCoin() const { return videoCoin; }
    void SetVideoCoin(int count) { videoCoin = count; }

    /// The coin on the table, if any. A collected one stays until its effect has played.
    Node coinObje;
    /// Coins may also appear on the player's half.
    bool player1SpaceEmergence = false;

private:
    View view;
    Masses massList;
    int coinGetCount = 0;
    int videoCoin = 5;
};
