/*
 * Supplies the game's part of the purchase flow: it asks the server for the product list and for a
 * verdict on each receipt, reports revenue and adds the coins. The base class decides when each
 * step runs and what a failure means, so the difference between throwing and returning matters
 * here.
 */
#include "monetization/purchase/PurchaseManager.h"

#include "menus/startup/MainManager.h"
#include "monetization/analytics/AdjustManager.h"
#include "server/Url.h"
#include "server/api/PurchaseController.h"
#include "services/device/Device.h"

Task<std::vector<PurchaseManager::ProductMpo>> PurchaseManager::LoadProductMpo() {
    auto request = PurchaseController(Url::Main()).GetProductList(engine::Use<services::Device>().AppVersion());
    const auto reply = co_await request;
    // An empty list passes this check; `Initialize` rejects it.
    if (!reply || !reply->products) {
        throw engine::Failure("取得失敗");
    }
    co_return *reply->products;
}

Task<PurchaseManager::Verdict> PurchaseManager::ApplyProduct(StoreProduct product) {
    const services::Device& device = engine::Use<services::Device>();
    auto request = PurchaseController(Url::Main())
                       .ApplyPurchaseProduct(Data::GenerateId(), product.definition.kind, product.definition.id,
                                             product.receipt, services::NameOf(device.Language()), device.AppVersion(),
                                             device.Model(), device.OperatingSystem());
    const auto reply = co_await request;
    // Thrown, not returned as a refusal: `Settle` confirms a refused purchase with the store,
    // which closes it, while an exception leaves it open to be taken up again.
    if (!reply) {
        throw engine::Failure("the server gave no verdict on the purchase of " + product.definition.id);
    }
    Verdict verdict{.applied = reply->IsProcessPurchaseResult};
    // Only used when the product is not in the loaded list. A volume of 0 leaves it absent, so
    // `Settle` throws instead of crediting nothing.
    if (reply->productMpo && reply->productMpo->volume > 0) {
        verdict.purchaseProduct = ProductMpo{*reply->productMpo, {}};
    }
    co_return verdict;
}

void PurchaseManager::SendSuccessLog(const ProductInfo& productInfo) {
    const StoreProduct& product = productInfo.product.value();
    const ProductMpo& record = productInfo.purchaseProduct;
    MainManager::LogPurchase(record.id, record.product_id, product.metadata.localizedTitle, record.product_id,
                             engine::ToString(product.metadata.price), engine::ToString(record.volume),
                             product.transactionID, product.metadata.isoCurrencyCode);
    AdjustManager::Purchase(product.metadata.price, product.transactionID, product.metadata.isoCurrencyCode);
}

void PurchaseManager::Credit(const ProductMpo& purchaseProduct) {
    // Adds the volume on every call: 100 coins credited twice make 200. `Settle` prevents that by
    // checking the transaction first, and flushes only after recording it.
    Data::GetCoin(purchaseProduct.volume, Velloran::Api::Shared::History::GetCoinType::Purchase);
}
