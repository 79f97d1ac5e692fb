#pragma once

#include "scenes/kit/Widgets.h"

#include <array>
#include <vector>

namespace scenes {

/// How a racket's rarity shows, in the lottery and in the selection.
struct RarityLook {
    TextKey name;
    Color color;
    Sprite star;
};

inline constexpr std::array<RarityLook, 3> RarityLooks{{
    {text::RarityNormal, Color::Hex(0xE3A06A), sprite::StarBronze},
    {text::RarityRare, Color::Hex(0xCFE3FF), sprite::StarSilver},
    {text::RaritySuperRare, theme::Gold, sprite::StarGold},
}};

std::vector<Sprite> RarityStars();

/// A pill with the rarity's name, as wide as that.
Node RarityBadge(Node parent, const RarityLook& look);

} // namespace scenes
