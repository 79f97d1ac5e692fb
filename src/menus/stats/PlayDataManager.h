#pragma once

#include "engine/Prelude.h"

#include <array>
#include <cstdint>
#include <string>

/// The screen of the player's lifetime statistics. All but the play time are read once, when it starts.
class PlayDataManager final : public engine::Component {
public:
    struct View {
        Ref<ui::Text> playTimeDataText;
        Ref<ui::Text> battleCountDataText;
        Ref<ui::Text> highScoreDataText;
        Ref<ui::Text> racketCountDataText;
        Ref<ui::Text> driveParcentDataText;
        Ref<ui::Text> cutParcentDataText;
        Ref<ui::Text> curveLeftParcentDataText;
        Ref<ui::Text> curveRightParcentDataText;
        /// The same four shares, in that order.
        std::array<Ref<ui::Image>, 4> shotMeters;
        Ref<ui::Text> outParcentDataText;
        Ref<ui::Text> RallyCountDataText;
        Ref<ui::Text> crossParcentDataText;
        Ref<ui::Text> serviceAceParcentDataText;
        Ref<ui::Text> returnAceParcentDataText;
    };

    explicit PlayDataManager(View view) : view(view) {}

    static void Title();
    /// To two decimals at most, such as "12.5 %".
    static std::string ParcentMathf(std::int64_t part, std::int64_t base);

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowPlayTime();
    void ShowShots() const;
    void ShowRallyAverage() const;

    View view;
    std::int64_t shownSeconds_ = -1;
};
