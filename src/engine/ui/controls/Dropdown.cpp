/*
 * Opens a list over the canvas on a click, fills it from the options and passes the chosen index
 * to `SetValue`. The blocker and the list's popup parts are added at the first opening, and later
 * openings reuse them along with the rows. Within `Open` the order counts: rows are filled, then
 * laid out, then the list is fitted to its content, then shifted onto the canvas.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/detail/Geometry.h"
#include "engine/ui/detail/Popup.h"

namespace engine::ui {

Dropdown::Dropdown(View view) : view_(view) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    // Limits the old index to the new options and refreshes the caption even when the index stays.
    // Index 4 with two options left becomes 1, which raises `onValueChanged`.
    SetValue(value_);
}

void Dropdown::SetValue(int index) {
    const int limited = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    view_.caption->SetText(options_.empty() ? std::string_view() : options_[limited]);
    if (std::exchange(value_, limited) != limited) {
        onValueChanged(limited);
    }
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::ReadKeys() {
    if (IsOpen() && Input::TakeBackPress()) {
        Close();
    }
}

void Dropdown::Open() {
    if (options_.empty()) {
        return;
    }
    if (!blocker_) {
        PrepareList();
    }
    FillRows();
    blocker_.SetActive(true);
    view_.list.SetActive(true);
    view_.list.SetAnchoredPosition(listPosition_);
    LayOut(view_.list);
    FitScrollView();
    KeepListOnCanvas();
}

void Dropdown::Close() {
    if (IsOpen()) {
        blocker_.SetActive(false);
        view_.list.SetActive(false);
    }
}

void Dropdown::Choose(int index) {
    // First, so that a listener of `onValueChanged` finds the list closed.
    Close();
    SetValue(index);
}

void Dropdown::PrepareList() {
    // Large enough to cover the canvas from anywhere on it.
    constexpr float BlockerCanvases = 4;
    blocker_ = view_.list.Parent().AddChild("Blocker");
    blocker_.SetSize(CanvasSize * BlockerCanvases);
    blocker_.Add<LayoutHint>()->ignore = true;
    blocker_.Add<detail::Popup>();
    blocker_.Add<Image>(Sprite(), Color::Clear)->takesHits = true;
    // The blocker's button reports Pressed on pointer down, so the list closes at the press and
    // not at the click.
    blocker_.Add<Button>()->onStateChanged.Add(Bind(this, &Dropdown::Close));

    listPosition_ = view_.list.AnchoredPosition();
    listHeight_ = view_.list.Size().y;
    view_.list.MoveToFront();
    view_.list.Add<detail::Popup>();
    // Keeps presses on the list's margins from this button.
    view_.list.Add<PointerHandler>();
}

void Dropdown::FillRows() {
    while (rows_.size() < options_.size()) {
        const Ref<Toggle> row = Copy(view_.item, view_.item->GetNode().Parent());
        // The index is bound for good, which holds because rows are never removed or reordered:
        // surplus ones are only hidden.
        row->onClick.Add(Bind(this, &Dropdown::Choose, static_cast<int>(rows_.size())));
        rows_.push_back(row);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Node row = rows_[i]->GetNode();
        row.SetActive(i < options_.size());
        if (row.IsActive()) {
            row.GetInChildren<Text>()->SetText(options_[i]);
            rows_[i]->SetOn(std::cmp_equal(i, value_));
        }
    }
}

void Dropdown::FitScrollView() const {
    const Ref<ScrollView> scroll = view_.list.GetInChildren<ScrollView>();
    if (!scroll) {
        return;
    }
    const float margins = view_.list.Size().y - scroll->viewport.Size().y;
    detail::SetExtent(view_.list, Axis::Vertical, std::min(scroll->content.Size().y + margins, listHeight_));
    if (scroll->scrollbar && options_.size() > 1) {
        // On a bar that is not reversed, 1 is the top: of five options, index 0 gives 1, index 1
        // gives 0.75 and index 4 gives 0.
        scroll->scrollbar->SetValue(1 - static_cast<float>(value_) / static_cast<float>(options_.size() - 1));
    }
}

void Dropdown::KeepListOnCanvas() const {
    const Rect bounds = detail::CanvasBounds(view_.list);
    const Vec2 corner = CanvasSize / 2.0F;
    const Vec2 leastShift = -corner - bounds.Min();
    const Vec2 greatestShift = corner - bounds.Max();
    // The upper limit is applied last, so a list larger than the canvas keeps its top right in
    // view.
    view_.list.SetPosition(view_.list.Position() + Vec3(glm::min(glm::max(leastShift, 0.0F), greatestShift), 0));
}

} // namespace engine::ui
