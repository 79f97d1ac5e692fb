#pragma once

#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace engine::ui {

class Text;
class Toggle;

/// A button that opens a list of options above everything else. A press outside the list closes it, and so does the
/// back key, which then goes no further.
class Dropdown final : public Button {
public:
    struct View {
        Ref<Text> caption;
        /// An inactive child, placed where the list should appear.
        Node list;
        /// Somewhere in the list: the inactive template of a row. It is a `Toggle`, on for the chosen option, with a
        /// `Text` below it.
        Ref<Toggle> item;
    };

    explicit Dropdown(View view);

    const std::vector<std::string>& Options() const;
    void SetOptions(std::vector<std::string> options);

    int Value() const;
    /// Limits the index to the options, shows its caption, and raises `onValueChanged` when it changes.
    void SetValue(int index);

    Ref<Text> Caption() const;

    Event<int> onValueChanged;
};

} // namespace engine::ui
