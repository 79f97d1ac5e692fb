#pragma once

#include "match/stats/PointManagerBase.h"

#include <span>

class PlayGameController;

/// The match's set score, with the developer's controls over it. The score attack itself does not play in sets.
class PointManager final : public PointManagerBase {
public:
    /// All but the controller may be absent.
    struct View {
        Ref<PlayGameController> gameController;
        Node continueDialog;
        Ref<ui::Text> needCoinText;
        Ref<ui::InputField> setCountInputField;
    };

    explicit PointManager(View view);

    /// Takes the number of sets from the input field, if it holds one above 0.
    void SetCountChenge();
    /// Each jumps to match point and plays it out for that side.
    void Win();
    void Lose();

    /// Pauses the match under the prompt to continue.
    void ContinueCheck();
    /// Opens the next racket that is not a lottery prize, when `checkNumber` reaches that racket's threshold.
    void RacketOpen(int checkNumber, std::span<const int> thresholds);

    void OnStart() override;

    Color winColor = Color::White;
    Color losColor = Color::White;
    bool gameIsWorldTour = false;

private:
    void PlayMatchPoint(bool playerWins);

    View view;
};
