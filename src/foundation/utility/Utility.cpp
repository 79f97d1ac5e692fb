/*
 * Applies one change to a list of scene objects, and reads colours, numbers and nodes out of texts
 * and hierarchies. The list setters pass over empty handles, but those that choose by position
 * still count them. Text that cannot be read gives a default or is left out.
 */
#include "foundation/utility/Utility.h"

#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Utility {
namespace {

template <class Handle, class Step>
void ForEachPresent(std::span<const Handle> handles, Step step) {
    for (const Handle& handle : handles) {
        if (handle) {
            step(handle);
        }
    }
}

} // namespace

void SetText(std::span<const Ref<ui::Text>> labels, std::string_view text) {
    ForEachPresent(labels, [text](Ref<ui::Text> label) { label->SetText(text); });
}

void SetSprite(std::span<const Ref<ui::Image>> images, Sprite sprite) {
    ForEachPresent(images, [&sprite](Ref<ui::Image> image) { image->SetSprite(sprite); });
}

void SetSprite(std::span<const Ref<engine::SpriteRenderer>> renderers, Sprite sprite) {
    ForEachPresent(renderers, [&sprite](Ref<engine::SpriteRenderer> renderer) { renderer->sprite = sprite; });
}

void SetActive(std::span<const Node> nodes, bool active) {
    ForEachPresent(nodes, [active](Node node) { node.SetActive(active); });
}

void ShowOnly(std::span<const Node> nodes, int index) {
    for (int position = 0; const Node node : nodes) {
        if (node) {
            // An index that fits no entry, such as -1, hides every node.
            node.SetActive(position == index);
        }
        // Counts missing entries too, so that the index matches the caller's list: in {A, empty,
        // C}, index 2 shows C.
        ++position;
    }
}

void ShowFirst(std::span<const Ref<ui::Image>> images, int count) {
    for (int position = 0; const Ref<ui::Image>& image : images) {
        if (image) {
            // A count of 0 or less hides all, and one beyond the end shows all. A missing image
            // uses up its place: a count of 2 on {A, empty, C} shows only A.
            image->GetNode().SetActive(position < count);
        }
        ++position;
    }
}

float GetAlpha(Ref<ui::Graphic> graphic) {
    return graphic->GetColor().a;
}

void SetAlpha(Ref<ui::Graphic> graphic, float alpha) {
    graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

Color ToColor(std::string_view text) {
    return Color::ParseHtml(text).value_or(Color::White);
}

std::vector<int> ToIntList(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : engine::Split(text, {&separator, 1})) {
        // Other pieces are dropped without a gap: `1,x,3` gives {1, 3}, so a number's place in the
        // result may differ from its place in the text.
        if (const std::optional<int> number = engine::ParseInt(piece)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

std::vector<Node> FindContainsName(Node root, std::string_view name, bool includeInactive) {
    std::vector<Node> found;
    root.Visit([&](Node node) {
        // Activity is judged through the hierarchy, so an active node under an inactive parent is
        // left out as well. The name match is case-sensitive.
        if ((includeInactive || node.IsActiveInHierarchy()) && node.Name().find(name) != std::string::npos) {
            found.push_back(node);
        }
    });
    return found;
}

} // namespace Utility
