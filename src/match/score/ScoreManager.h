#pragma once

#include "engine/Prelude.h"
#include "match/score/ScoreLevel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Keeps and shows the score, the lives and the score level of a match.
class ScoreManager final : public engine::Component {
public:
    struct View {
        Ref<ui::Text> scoreText;
        Ref<ui::Text> lifeText;
        /// All the labels of one list show the same number.
        std::vector<Ref<ui::Text>> currentLevelTexts;
        std::vector<Ref<ui::Text>> nextLevelTexts;
        Ref<ui::Slider> levelSlider;
        /// Its node is inactive but for the level-up.
        Ref<engine::Animator> levelUpAnimator;
    };

    explicit ScoreManager(View view);

    /// Up to four digits as they are, and more as "12.3K" or "1.2M", cut off and not rounded.
    static std::string AbbreviatedNotation(std::int64_t number);
    static std::string AbbreviatedNotation(std::string_view digits);

    void Initialize(int startLife);
    /// Applies one point, and waits out a level-up. True when no life is left.
    Task<bool> SetScore(bool playerWin);
    void SetContinue();

    int life = 0;
    std::int64_t score = 0;

private:
    static constexpr std::array<std::string_view, 3> suffixes{"", "K", "M"};

    void SetLife(int count);
    Task<> UpdateLevel();
    Task<> PlayLevelUp();
    void ShowLevel();
    void SetLevelText(ScoreLevel current, std::optional<ScoreLevel> next);

    View view;
    /// The level on show, which follows the score's after the level-up.
    int level = 1;
};
