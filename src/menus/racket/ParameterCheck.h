#pragma once

#include "menus/racket/RankScale.h"

#include <vector>

struct EnemyMst;

/// Four meters for the ranks of the racket in use or of an opponent.
class ParameterCheck final : public engine::Component {
public:
    struct View {
        Ref<ui::Image> powerMeter;
        Ref<ui::Image> spinMeter;
        Ref<ui::Image> staminaMeter;
        Ref<ui::Image> controlMeter;
        std::vector<Node> questionMarks;
    };

    explicit ParameterCheck(View view) : view(std::move(view)) {}

    /// Without an opponent, shows the racket in use. Locked ranks are question marks on empty meters.
    void ParameterCheckButton(const EnemyMst* enemy, bool isLock) const;

    void OnStart() override;

private:
    View view;
    RankScale scale;
};
