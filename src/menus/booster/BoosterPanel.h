#pragma once

#include "engine/Prelude.h"
#include "foundation/data/BoosterType.h"

#include <array>
#include <string>

class BoosterSelectNode;
class DialogOpenClose;

/// The way into every match: the player switches on the boosters to use in it, and buys more for coins.
class BoosterPanel final : public engine::Component {
public:
    struct View {
        /// By `BoosterType`.
        std::array<Sprite, BoosterTypeCount> itemSprites;
        Ref<DialogOpenClose> selectDialog;
        Ref<BoosterSelectNode> lifeNode;
        Ref<BoosterSelectNode> serveNode;
        Ref<BoosterSelectNode> coinNode;
        Ref<ui::Text> effectText;

        Ref<DialogOpenClose> buyDialog;
        Ref<ui::Text> desText;
        Ref<ui::Image> itemImage;
        Ref<ui::Text> volumeText;
        Ref<ui::Text> priceText;
    };

    /// The buttons refer to the panel, so it is made first and connected afterwards.
    void Connect(View sceneView) { view = sceneView; }

    /// With every booster off. An action that was given earlier is kept.
    void Open();
    /// The action runs just before the match starts.
    void Open(Action beforePlay);

    void ClickNode(BoosterType type);
    /// Uses up the boosters that are on, and starts the match.
    void ClickPlay();

    void OpenBuy(BoosterType type);
    /// Opens the coin shop instead when the coins are short; the buy dialog stays up beneath it.
    void ClickBuy();

    static std::string GetEffectText(BoosterType type);

private:
    Ref<BoosterSelectNode> NodeOf(BoosterType type) const;
    Sprite SpriteOf(BoosterType type) const { return view.itemSprites.at(static_cast<std::size_t>(type)); }

    View view;
    Action playAction;
    BoosterType buyBoosterType = BoosterType::Life;
};
