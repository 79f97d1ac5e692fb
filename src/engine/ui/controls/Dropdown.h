#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/detail/KeyHandler.h"

#include <string>
#include <vector>

namespace engine::ui {

class Text;
class Toggle;

/// A button that opens a list of options above everything else. A press outside the list closes it, and so does the
/// back key, which then goes no further.
class Dropdown final : public Button, public detail::KeyHandler {
public:
    struct View {
        Ref<Text> caption;
        /// An inactive child, placed where the list should appear. If the rows are in a `ScrollView` within it, its
        /// height is the greatest that it takes.
        Node list;
        /// Somewhere in the list: the inactive template of a row. It is a `Toggle`, on for the chosen option, with a
        /// `Text` below it.
        Ref<Toggle> item;
    };

    explicit Dropdown(View view);

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return value_; }
    /// Limits the index to the options, shows its caption, and raises `onValueChanged` when it changes.
    void SetValue(int index);

    Ref<Text> Caption() const { return view_.caption; }

    void OnDisable() override;
    void ReadKeys() override;

    Event<int> onValueChanged;

private:
    void Act() override { Open(); }
    bool IsOpen() const { return blocker_ && blocker_.IsActive(); }
    void Open();
    void Close();
    void Choose(int index);
    void PrepareList();
    void FillRows();
    void FitScrollView() const;
    void KeepListOnCanvas() const;

    View view_;
    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Ref<Toggle>> rows_;
    /// Lies behind the open list and takes every press that misses it.
    Node blocker_;
    Vec2 listPosition_{0};
    float listHeight_ = 0;
};

} // namespace engine::ui
