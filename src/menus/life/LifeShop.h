#pragma once

#include "engine/Prelude.h"

/// Sells as many stored lives as the cap, on top of those held, for coins.
class LifeShop final : public engine::Component {
public:
    struct View {
        Node buyDialog;
        Ref<ui::Text> lifeVolumeText;
        Ref<ui::Text> priceText;
        /// Confirms a purchase.
        Node lifeAddCheckDialog;
        Ref<ui::Text> lifeAddText;
    };

    explicit LifeShop(View view) : view(view) {}

    /// Does nothing in a scene without a life shop.
    static void Open();
    /// Makes way for the coin shop when the coins are short.
    void LifePurchase();

    void OnStart() override;

private:
    /// Reads as empty once the shop is destroyed.
    inline static RunLocal<Ref<LifeShop>> instance;

    View view;
};
