#pragma once

#include "engine/Prelude.h"
#include "foundation/utility/ObjectPool.h"
#include "menus/rating/AppRateStar.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class DialogOpenClose;

/// Asks for one to five stars, once per installation, when the server's thresholds are met.
class AppRateController final : public engine::Component {
public:
    enum class AppRateType { OpenUrl = 0, Close = 1, OpenHelp = 2 };

    static constexpr int StarCount = 5;

    struct View {
        Ref<DialogOpenClose> appRateDialog;
        Ref<DialogOpenClose> appRateHelpDialog;
        Ref<AppRateStar> star;
        Node content;
        Ref<ui::Button> appRateButton;
    };

    void Connect(View sceneView) { view = sceneView; }

    /// `types` lists what each number of stars leads to, as numbers joined by commas. A negative threshold, or a list
    /// that is not five numbers, turns the prompt off for the run.
    static void Init(int needPlay, int needScore, std::string_view types);

    void AppRateOpenCheck(int play, std::int64_t score);
    /// -1 chooses no star.
    void ChangeStar(int index);
    void PushAppRate() const;

    inline static RunLocal<int> NeedPlay{-1};
    inline static RunLocal<int> NeedScore{-1};
    /// By the number of stars less one; empty when there is no table.
    static std::vector<AppRateType>& AppRateTypes();

private:
    void OpenAppRate();

    View view;
    std::optional<ObjectPool<AppRateStar>> objectPool;
    int nowStarIndex = -1;
};
