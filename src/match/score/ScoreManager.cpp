/*
 * Applies each point to the score or the lives and keeps the labels and the level bar in step. A
 * won point may raise the level, and SetScore finishes only after that celebration, so whoever
 * awaits it is held up as well. The level on show is kept apart from the score, which lets the old
 * level stay visible until the animation ends.
 */
#include "match/score/ScoreManager.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/Utility.h"
#include "match/score/GameConfig.h"

using Kitebase::Sound::SoundManager;

ScoreManager::ScoreManager(View view) : view(std::move(view)) {}

std::string ScoreManager::AbbreviatedNotation(std::int64_t number) {
    return AbbreviatedNotation(std::to_string(number));
}

std::string ScoreManager::AbbreviatedNotation(std::string_view digits) {
    constexpr std::size_t LongestPlain = 4;
    constexpr std::size_t GroupDigits = 3;

    // The sign is set aside so that it does not count as a digit: "-1234" stays plain.
    const std::string_view sign = digits.substr(0, digits.starts_with('-') ? 1 : 0);
    digits.remove_prefix(sign.size());
    if (digits.size() <= LongestPlain) {
        return engine::Format("{0}{1}", sign, digits);
    }
    // The minus one leaves at least one digit before the point: 123456 gives one group and
    // "123.4K". Beyond the last suffix the whole part just grows, so 1234567890 becomes "1234.5M".
    const std::size_t groups = std::min((digits.size() - 1) / GroupDigits, suffixes.size() - 1);
    const std::size_t whole = digits.size() - groups * GroupDigits;
    return engine::Format("{0}{1}.{2}{3}", sign, digits.substr(0, whole), digits.substr(whole, 1), suffixes.at(groups));
}

void ScoreManager::Initialize(int startLife) {
    SetLife(startLife);
    view.scoreText->SetText("0");
    level = 1;
    ShowLevel();
    view.levelSlider->SetValue(0);
}

Task<bool> ScoreManager::SetScore(bool playerWin) {
    if (playerWin) {
        ++score;
        view.scoreText->SetText(AbbreviatedNotation(score));
        SoundManager::PlaySe(SoundName::Se::SE_PlayerPoint);
        co_await UpdateLevel();
    } else {
        SetLife(life - 1);
        SoundManager::PlaySe(SoundName::Se::SE_EnemyPoint);
    }
    // Tested after either outcome, though only a lost point takes a life.
    co_return life <= 0;
}

void ScoreManager::SetContinue() {
    SetLife(life + 1);
}

void ScoreManager::SetLife(int count) {
    life = count;
    view.lifeText->SetText(std::to_string(life));
}

Task<> ScoreManager::UpdateLevel() {
    // On a level-up, this leaves the old level's bar standing full for the celebration.
    ShowLevel();
    // Throws for a negative score. The level found may be several above the old one; the
    // celebration still plays once.
    const int reached = GameConfig::GetScoreLevelFromScore(score).value().level;
    if (reached != level) {
        co_await PlayLevelUp();
        level = reached;
        ShowLevel();
    }
}

Task<> ScoreManager::PlayLevelUp() {
    const Ref<engine::Animator> animator = view.levelUpAnimator;
    animator->GetNode().SetActive(true);
    animator->Advance(0);
    // The captured local lives in the coroutine's frame, so the reference holds throughout the
    // wait.
    co_await engine::WaitUntil([&animator] { return animator->NormalizedTime() >= 1; });
    animator->GetNode().SetActive(false);
}

void ScoreManager::ShowLevel() {
    // The level must lie within 1 to 99, or value() throws. At 99 there is no next level, which
    // shows as "-" and a full bar.
    SetLevelText(GameConfig::GetScoreLevelFromLevel(level).value(), GameConfig::GetScoreLevelFromLevel(level + 1));
}

void ScoreManager::SetLevelText(ScoreLevel current, std::optional<ScoreLevel> next) {
    Utility::SetText(view.currentLevelTexts, std::to_string(current.level));
    Utility::SetText(view.nextLevelTexts, next ? std::to_string(next->level) : "-");
    // At score 107 on level 21, which needs 100, with the next at 110, the bar stands at 0.7.
    const auto gained = static_cast<float>(score - current.needScore);
    view.levelSlider->SetValue(next ? gained / static_cast<float>(next->needScore - current.needScore) : 1);
}
