#pragma once

#include "foundation/data/BoosterType.h"
#include "foundation/data/Stored.h"

/// The numbers that the server may tune, stored so that the last ones received outlive the run. Each `X` is read with
/// `ServerSave::X()` and written with `ServerSave::SetX(value)`, which does not flush.
class ServerSave {
public:
    static constexpr std::string_view LifeMaxSave = "LifeMaxSave";
    static constexpr std::string_view LifeRecoveryTimeSave = "LifeRecoveryTimeSave";
    static constexpr std::string_view LifePurchasePriceSave = "LifePurchasePriceSave";
    static constexpr std::string_view GachaPriceSave = "GachaPriceSave";
    static constexpr std::string_view CoinEmergencePercentSave = "CoinEmergencePercentSave";
    static constexpr std::string_view ScoreArrivalIntervalSave = "ScoreArrivalIntervalSave";
    static constexpr std::string_view NoticeDayKey = "I7SG4klhuJW4DnB2B6VaBSZ5bOCcNSB1";
    static constexpr std::string_view ContinueCostSave = "ContinueCostSave";
    static constexpr std::string_view BoosterLifeBuyPriceKey = "nrGyiZMalsTGvOb55I3vLuhig5LMq74t";
    static constexpr std::string_view BoosterLifeBuyVolumeKey = "wPvM5crkzhTskFNNj8ff83D0UOfaxa4d";
    static constexpr std::string_view BoosterServeBuyPriceKey = "XkkH1oEwoqpbUxvEDNDQxIO4gIb0KwJp";
    static constexpr std::string_view BoosterServeBuyVolumeKey = "C9qBrl0hMz2fsQgeCi7PAyvu53uP8fyo";
    static constexpr std::string_view BoosterCoinBuyPriceKey = "YOiIVx19xCCUzZ1VnrA0d6qpVnW2dhti";
    static constexpr std::string_view BoosterCoinBuyVolumeKey = "rCQWxZfrnqSKoJB4DCPA27OG3sHPrXZ5";
    static constexpr std::string_view ServerUrlButtonUse2Save = "ServerUrlButtonUse2Save";
    static constexpr std::string_view ServerButtonUrlString2Save = "ServerButtonUrlString2Save";
    static constexpr std::string_view ServerButtonTitleString2Save = "ServerButtonTitleString2Save";
    static constexpr std::string_view ServerButtonTitleStringEN2Save = "ServerButtonTitleStringEN2Save";

    // Written at start-up from the general master.

    static constexpr Stored<int> LifeMax{LifeMaxSave, 5};
    static constexpr Setter SetLifeMax{LifeMax};
    /// In seconds.
    static constexpr Stored<int> LifeRecoveryTime{LifeRecoveryTimeSave, 1200};
    static constexpr Setter SetLifeRecoveryTime{LifeRecoveryTime};
    static constexpr Stored<int> LifePurchasePrice{LifePurchasePriceSave, 50};
    static constexpr Setter SetLifePurchasePrice{LifePurchasePrice};
    static constexpr Stored<int> GachaPrice{GachaPriceSave, 100};
    static constexpr Setter SetGachaPrice{GachaPrice};
    /// The chance that a coin is put on the table after a point.
    static constexpr Stored<int> CoinEmergencePercent{CoinEmergencePercentSave, 20};
    static constexpr Setter SetCoinEmergencePercent{CoinEmergencePercent};
    /// In points.
    static constexpr Stored<int> ScoreArrivalInterval{ScoreArrivalIntervalSave, 20};
    static constexpr Setter SetScoreArrivalInterval{ScoreArrivalInterval};
    /// For how many days reminders are scheduled.
    static constexpr Stored<int> NoticeDay{NoticeDayKey, 100};
    static constexpr Setter SetNoticeDay{NoticeDay};

    // The server sends none of the rest at present.

    static constexpr Stored<int> ContinueCost{ContinueCostSave, 50};
    static constexpr Setter SetContinueCost{ContinueCost};
    static constexpr Stored<int> BoosterLifeBuyPrice{BoosterLifeBuyPriceKey, 90};
    static constexpr Setter SetBoosterLifeBuyPrice{BoosterLifeBuyPrice};
    static constexpr Stored<int> BoosterLifeBuyVolume{BoosterLifeBuyVolumeKey, 3};
    static constexpr Setter SetBoosterLifeBuyVolume{BoosterLifeBuyVolume};
    static constexpr Stored<int> BoosterServeBuyPrice{BoosterServeBuyPriceKey, 100};
    static constexpr Setter SetBoosterServeBuyPrice{BoosterServeBuyPrice};
    static constexpr Stored<int> BoosterServeBuyVolume{BoosterServeBuyVolumeKey, 3};
    static constexpr Setter SetBoosterServeBuyVolume{BoosterServeBuyVolume};
    static constexpr Stored<int> BoosterCoinBuyPrice{BoosterCoinBuyPriceKey, 150};
    static constexpr Setter SetBoosterCoinBuyPrice{BoosterCoinBuyPrice};
    static constexpr Stored<int> BoosterCoinBuyVolume{BoosterCoinBuyVolumeKey, 3};
    static constexpr Setter SetBoosterCoinBuyVolume{BoosterCoinBuyVolume};
    /// -1 for a value that names no booster.
    static int GetBoosterBuyPrice(BoosterType boosterType);
    static int GetBoosterBuyVolume(BoosterType boosterType);

    /// 1 when the exit dialog shows a link.
    static constexpr Stored<int> ServerUrlButtonUse2{ServerUrlButtonUse2Save};
    static constexpr Setter SetServerUrlButtonUse2{ServerUrlButtonUse2};
    /// The links and their Japanese and English titles, as three parallel lists separated by "●".
    static constexpr Stored<std::string> ServerButtonUrlString2{ServerButtonUrlString2Save};
    static constexpr Setter SetServerButtonUrlString2{ServerButtonUrlString2};
    static constexpr Stored<std::string> ServerButtonTitleString2{ServerButtonTitleString2Save};
    static constexpr Setter SetServerButtonTitleString2{ServerButtonTitleString2};
    static constexpr Stored<std::string> ServerButtonTitleStringEN2{ServerButtonTitleStringEN2Save};
    static constexpr Setter SetServerButtonTitleStringEN2{ServerButtonTitleStringEN2};
};
