#pragma once

#include <array>
#include <string_view>

/// The value is the scene's build index.
enum class SceneName { ATT = 0, Main = 1, Title = 2, Game = 3, Training = 4, RacketSelect = 5, PlayData = 6 };

inline constexpr auto SceneNames =
    std::to_array<std::string_view>({"ATT", "Main", "Title", "Game", "Training", "RacketSelect", "PlayData"});

/// The name by which the scene is loaded.
constexpr std::string_view NameOf(SceneName scene) {
    return SceneNames.at(static_cast<std::size_t>(scene));
}
