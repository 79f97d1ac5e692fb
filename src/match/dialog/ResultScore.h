#pragma once

#include "engine/Prelude.h"

#include <string_view>

/// One titled score of the result dialog.
class ResultScore final : public engine::Component {
public:
    struct View {
        Ref<ui::Text> titleText;
        Ref<ui::Text> scoreText;
    };

    explicit ResultScore(View view);

    void Initialize(std::string_view title, std::int64_t score);

private:
    View view;
};
