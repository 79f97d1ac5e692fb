/*
 * Builds the template of the coins that appear over the table and hands it to a CoinEmergenceSet
 * on their holder. A coin consists of a model with a shadow, a trigger collider and a burst of
 * sparkles, tied together by CoinHit. The template is left inactive, so it neither shows nor gets
 * hit itself.
 */
#include "scenes/match/TableCoins.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "match/coin/CoinEmergenceSet.h"
#include "match/coin/CoinHit.h"
#include "scenes/Sprites.h"
#include "scenes/kit/Theme.h"
#include "scenes/models/CoinModel.h"
#include "scenes/models/Table.h"

namespace scenes {
namespace {

constexpr float CoinRadius = 0.075F;
/// Well beyond the coin, because depth is hard to judge at the far end.
const Vec3 Reach{0.26F, 0.3F, 0.26F};

// The effect hangs on the coin, beside the model and not under it, so hiding the model does not
// hide the sparkles.
Node AddSparkles(Node coin) {
    const Node effect = coin.AddChild("Sparkles");
    effect.SetActive(false);
    // Without scatter, a sparkle rises for 0.7 / 1.4 = 0.5 s and is falling again when its 0.8 s
    // are over.
    effect.Add<engine::Particles>(engine::Particles::Style{.sprite = sprite::Sparkle,
                                                           .colors = {theme::Gold, theme::Gold, theme::White},
                                                           .burst = 18,
                                                           .lifetime = 0.8F,
                                                           .size = 0.11F,
                                                           .velocity = {0, 0.7F, 0},
                                                           .scatter = Vec3(0.55F),
                                                           .gravity = {0, -1.4F, 0},
                                                           .spin = 240});
    return effect;
}

void AddShadow(Node model) {
    const Node shadow = model.AddChild("Shadow");
    // The coin's own height cancels out: with the coin at CoinHit::Height, the shadow ends up at
    // TableTop + 0.002, just clear of the surface so that the two don't flicker. A coin at another
    // height would carry its shadow off the table.
    shadow.SetLocalPosition({0, models::TableTop + 0.002F - CoinHit::Height, 0});
    shadow.SetLocalEulerAngles({90, 0, 0});
    shadow.Add<engine::SpriteRenderer>(sprite::Circle, Vec2(CoinRadius * 1.7F))->color = theme::Night.WithAlpha(0.35F);
}

void BuildCoin(Node coin) {
    const Node model = coin.AddChild("Model");
    models::BuildCoinModel(model, CoinRadius);
    AddShadow(model);
    coin.Add<engine::BoxCollider>(Reach, engine::BoxCollider::Trigger);
    coin.Add<CoinHit>({.coinModel = model, .getParticle = AddSparkles(coin)})->rotationSpeed = 2.5F;
    coin.SetActive(false);
}

} // namespace

Ref<CoinEmergenceSet> BuildTableCoins(Node parent) {
    const Node holder = parent.AddChild("Table Coins");
    const Node coin = engine::Blueprint{"Coin", BuildCoin}.Instantiate(holder);
    return holder.Add<CoinEmergenceSet>({coin.Get<CoinHit>()});
}

} // namespace scenes
