#pragma once

// Small helpers that the screens share. The setters of lists skip entries that are missing. Changes that take time are
// in UtilityRoutines.h.

#include "engine/Prelude.h"
#include "engine/core/Random.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace Utility {

// Lists of scene objects

void SetText(std::span<const Ref<ui::Text>> labels, std::string_view text);
void SetSprite(std::span<const Ref<ui::Image>> images, Sprite sprite);
void SetSprite(std::span<const Ref<engine::SpriteRenderer>> renderers, Sprite sprite);
void SetActive(std::span<const Node> nodes, bool active);

template <class T>
void SetActive(const std::vector<Ref<T>>& components, bool active) {
    for (const Ref<T>& component : components) {
        if (component) {
            component->GetNode().SetActive(active);
        }
    }
}

/// Shows the node at the index and hides the others.
void ShowOnly(std::span<const Node> nodes, int index);
/// Shows so many of the images, from the first on, and hides the others.
void ShowFirst(std::span<const Ref<ui::Image>> images, int count);

template <class T>
void SetEnabled(const std::vector<Ref<T>>& components, bool enabled) {
    for (const Ref<T>& component : components) {
        if (component) {
            component->SetEnabled(enabled);
        }
    }
}

// Colours and texts

float GetAlpha(Ref<ui::Graphic> graphic);
void SetAlpha(Ref<ui::Graphic> graphic, float alpha);
/// White for a text that is no HTML colour.
Color ToColor(std::string_view text);
/// The pieces that are integers.
std::vector<int> ToIntList(std::string_view text, char separator);

template <class T>
std::string ToConcatString(const std::vector<T>& list, char separator) {
    std::string text;
    for (const T& entry : list) {
        text += engine::ToString(entry) + separator;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

// Lists of values. Where there is no such entry, the result is the type's empty value.

template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T() : list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

template <class T>
T GetRemove(std::vector<T>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        return T();
    }
    T entry = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return entry;
}

template <class T>
T GetRemoveRandom(std::vector<T>& list) {
    return list.empty() ? T() : GetRemove(list, engine::Random::Range(0, static_cast<int>(list.size())));
}

/// How many of the items the list holds.
template <class T>
int ContainsRange(const std::vector<T>& list, const std::vector<T>& items) {
    const auto isListed = [&list](const T& item) { return std::ranges::find(list, item) != list.end(); };
    return static_cast<int>(std::ranges::count_if(items, isListed));
}

/// Pads the list with empty values as far as the index. A negative index changes nothing.
template <class T>
void Replace(std::vector<T>& list, int index, std::type_identity_t<T> value) {
    if (index >= 0) {
        const auto position = static_cast<std::size_t>(index);
        list.resize(std::max(list.size(), position + 1));
        list[position] = std::move(value);
    }
}

// Hierarchy

template <class T>
Ref<T> GetComponentCreateIfMissing(Node node) {
    return node.GetOrAdd<T>();
}

/// The root and the nodes below it whose names hold the text, in hierarchy order.
std::vector<Node> FindContainsName(Node root, std::string_view name, bool includeInactive = false);

/// Makes `nodeList` show `nodeNum` rows and gives those. Missing rows are copied from the template, beside it, and are
/// handed to `createAction`; spare rows and the template are hidden. Throws when the template is missing.
template <class T>
std::vector<Ref<T>> CreateNode(int nodeNum, Ref<T> original, std::vector<Ref<T>>& nodeList,
                               const std::type_identity_t<std::function<void(Ref<T>)>>& createAction = {}) {
    if (!original) {
        throw std::invalid_argument("nullだぞ");
    }
    const Node model = original->GetNode();
    const int shown = std::max(nodeNum, 0);
    model.SetActive(true);
    while (std::ssize(nodeList) < shown) {
        const Ref<T> row = engine::Copy(original, model.Parent());
        engine::Invoke(createAction, row);
        nodeList.push_back(row);
    }
    for (int index = 0; const Ref<T>& row : nodeList) {
        row->GetNode().SetActive(index++ < shown);
    }
    model.SetActive(false);
    return {nodeList.begin(), nodeList.begin() + shown};
}

template <class T>
std::vector<Ref<T>> CreateNode(Ref<T> original, int nodeNum, std::vector<Ref<T>>& nodeList,
                               const std::type_identity_t<std::function<void(Ref<T>)>>& createAction = {}) {
    return CreateNode(nodeNum, original, nodeList, createAction);
}

/// Fresh copies beside the template, which is hidden unless none are wanted. Throws when the template is missing.
template <class T>
std::vector<Ref<T>> Clone(int cloneNum, Ref<T> original) {
    std::vector<Ref<T>> copies;
    return original && cloneNum <= 0 ? copies : CreateNode(cloneNum, original, copies);
}

template <class T>
std::vector<Ref<T>> Clone(Ref<T> original, int cloneNum) {
    return Clone(cloneNum, original);
}

} // namespace Utility
