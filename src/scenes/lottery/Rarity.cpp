/*
 * Turns the RarityLooks table into what screens show: a list of stars in the table's own order, so
 * that one index fits both, and a badge that takes its name and colour from a look.
 */
#include "scenes/lottery/Rarity.h"

namespace scenes {

using namespace widgets;

std::vector<Sprite> RarityStars() {
    std::vector<Sprite> stars;
    stars.reserve(RarityLooks.size());
    for (const RarityLook& look : RarityLooks) {
        stars.push_back(look.star);
    }
    return stars;
}

Node RarityBadge(Node parent, const RarityLook& look) {
    const Node badge = Plaque(parent, std::string(look.name.name), 40, {.left = 24, .right = 24, .bottom = 2},
                              sprite::Pill, look.color);
    Label(badge, look.name, {.size = theme::SmallestText, .color = theme::Ink, .heavy = true, .oneLine = true});
    return badge;
}

} // namespace scenes
