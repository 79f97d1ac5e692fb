#pragma once

#include "engine/Prelude.h"

class AppRateController;
class ResultScore;

/// Shows the match's score beside the player's best ones, stores new records and pays the coins from the table.
class ResultDialog final : public engine::Component {
public:
    struct View {
        Node dialogObject;
        Ref<ResultScore> currentScore;
        Ref<ResultScore> dailyScore;
        Ref<ResultScore> monthlyScore;
        Ref<ResultScore> totalScore;
        Node getCoinObject;
        Ref<ui::Text> getCoinText;
        Node newRecordObject;
        Ref<AppRateController> appRateController;
    };

    explicit ResultDialog(View view);

    /// A match has one result: a second call does nothing.
    void Open(std::int64_t matchScore, int getCoin, Action onQuit, Action onRetry);
    /// For the scene to call once the dialog is on show: marks a record, and may ask for a rating.
    void DispNewRecord();
    void ClickQuit();
    void ClickRetry();

    bool IsNewRecord() const { return isNewRecord; }

private:
    void UpdateBestScores();
    void PayCoins(int getCoin);

    View view;
    Action quitAction;
    Action retryAction;
    bool opened = false;
    bool isNewRecord = false;
    std::int64_t score = 0;
};
