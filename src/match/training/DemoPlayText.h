#pragma once

#include "engine/Prelude.h"

#include <array>
#include <string_view>

/// The words that go with a demonstration.
class DemoPlayText final : public engine::Component {
public:
    struct View {
        Ref<ui::Text> demoText;
    };

    explicit DemoPlayText(View view) : demoText(view.demoText) {}

    /// Describes that lesson; does nothing for a number that is none.
    void DemoTextWrite(int number);
    /// The same, for buttons.
    void DemoTextCheck(int number) { DemoTextWrite(number); }

    Ref<ui::Text> demoText;

private:
    /// The descriptions' keys, in the order of the lessons.
    static constexpr std::array<std::string_view, 7> demoCharacters{"153", "154", "155", "156", "157", "158", "159"};
};
