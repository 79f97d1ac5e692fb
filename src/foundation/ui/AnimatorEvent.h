#pragma once

#include "engine/Prelude.h"

#include <vector>

/// Turns the numbered events of a node's animations into actions that the scene has chosen.
class AnimatorEvent final : public engine::Component {
public:
    struct Data {
        int id = 0;
        Action action;
    };

    /// Runs every action of that id, in order.
    void InvokeAction(int id) const {
        // From a copy, since an action may change the list.
        for (const Data& data : std::vector(datas)) {
            if (data.id == id) {
                engine::Invoke(data.action);
            }
        }
    }

    std::vector<Data> datas;
};
