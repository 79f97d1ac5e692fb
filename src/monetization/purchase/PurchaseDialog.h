#pragma once

#include "engine/Prelude.h"
#include "monetization/purchase/CoinPack.h"

#include <vector>

class DialogOpenClose;
class PurchaseNode;

/// The coin shop. It only shows the packs and how a purchase went: `PurchaseManager` credits the coins, also when the
/// shop's scene has gone by then.
class PurchaseDialog final : public engine::Component {
public:
    struct View {
        /// The hidden template of the rows.
        Ref<PurchaseNode> nodeBase;
        Ref<DialogOpenClose> productObject;
        Ref<DialogOpenClose> successObject;
        Ref<DialogOpenClose> failureObject;
        /// In place of the communication error where the game's own server could not start.
        Ref<DialogOpenClose> offlineObject;
        /// On the success dialog: what was bought.
        Ref<ui::Text> grantedText;
    };

    explicit PurchaseDialog(View view) : view(view) {}

    /// Opens the present scene's shop, if it has one.
    static void Open();

    void OnStart() override;

private:
    Task<> _Open();
    void SuccessGetProductList(std::vector<CoinPack> packs);
    void ConnectionFailure();
    void ClickNode(const CoinPack& pack);
    void SuccessPurchasing(const CoinPack& pack);
    void FailedPurchasing();

    View view;
    std::vector<Ref<PurchaseNode>> nodes;
};
