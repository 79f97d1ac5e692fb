#pragma once

#include "engine/Prelude.h"
#include "foundation/ui/DiamondTextSet.h"

/// A tab of the shops. That of the lives carries the countdown to the next one.
class ShopActive final : public engine::Component {
public:
    struct View {
        /// The tab's two looks; either may be absent.
        Node OnObject;
        Node OffObject;
        DiamondTextSet::ItemType itemType = DiamondTextSet::ItemType::Coin;
        Node lifeTimeObje;
        Ref<ui::Text> lifeRecoveryText;
    };

    explicit ShopActive(View view) : view(view) {}

    void ActiveButton();

    void OnFrame() override;

private:
    View view;
};
