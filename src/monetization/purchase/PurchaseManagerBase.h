#pragma once

// Selling through the store, with the server as the judge of every receipt.
//
// A purchase goes: paid in the store, verified by the server, credited, flushed, confirmed with the store. The store
// holds the transaction until the last step, so wherever the game stops, buying that product again takes the purchase
// up without a second payment. `CreditedTransactions` keeps it from being credited twice, and its revenue is reported
// once, after the save that holds its credit.
//
// None of this depends on a scene: the callbacks only tell the screen how it went.

#include "engine/Prelude.h"
#include "engine/core/Failure.h"
#include "engine/storage/Prefs.h"
#include "foundation/data/Data.h"
#include "monetization/purchase/CreditedTransactions.h"
#include "monetization/purchase/ProductInfo.h"
#include "monetization/purchase/Semaphore.h"
#include "server/wire/records/purchase/IPurchaseProduct.h"
#include "services/store/Store.h"

#include <set>
#include <string>

namespace Kitebase::Purchase {

using Api::Shared::Purchase::IPurchaseProduct;

/// `T` is the server's record of a product. A manager lasts for the run.
template <IPurchaseProduct T>
class PurchaseManagerBase : public services::StoreListener {
public:
    using ProductInfo = Purchase::ProductInfo<T>;
    using ProductAction = std::function<void(const ProductInfo&)>;
    using ProductListAction = std::function<void(const std::vector<ProductInfo>&)>;
    using StoreProduct = services::StoreProduct;

    /// How long the store may take to answer, not counting the time that the player spends on its screen.
    static constexpr double StoreTimeoutSeconds = 10;

    /// Loads the products and starts the store, unless that is done. The task ends when the store has been asked; one
    /// of the actions runs when it has answered, and another initialisation waits until then.
    Task<> Initialize(Action success = {}, Action failed = {});
    bool IsInitialized() const { return storeController != nullptr; }

    /// These two work on the manager that was last told to initialise.
    static void GetProductList(ProductListAction success, Action failed);
    static void Purchasing(const ProductInfo& productInfo, ProductAction success, Action failed);

    void OnPurchaseFailed(const StoreProduct& product, const services::PurchaseFailureDetails& details) override {
        OnPurchaseFailed(product, details.reason);
    }
    void OnInitializeFailed(services::StoreFailure /*reason*/) override { StoreInitializeFailed(); }
    void OnInitializeFailed(services::StoreFailure /*reason*/, const std::string& /*message*/) override {
        StoreInitializeFailed();
    }
    services::PurchaseAnswer ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, services::PurchaseFailureReason reason) override;
    void OnInitialized(services::StoreController& controller, const services::StoreExtensions& extensions) override;

protected:
    struct Verdict {
        bool applied = false;
        /// What was bought, if the server says.
        std::optional<T> purchaseProduct;
    };

    virtual Task<std::vector<T>> LoadProductMpo() = 0;
    /// Has the server verify and apply a purchase. It fails, rather than refuses, when there is no verdict.
    virtual Task<Verdict> ApplyProduct(StoreProduct product) = 0;
    virtual void SendSuccessLog(const ProductInfo& /*productInfo*/) {}
    /// Gives the player the goods in the stored settings, without flushing them.
    virtual void Credit(const T& purchaseProduct) = 0;

private:
    void StartStore(const std::vector<T>& purchaseProducts);
    void StoreInitializeFailed();
    void InitializeFailed() { FinishInitialize(failedInitializeAction); }
    void FinishInitialize(const Action& action);

    void StartPurchase(const ProductInfo& productInfo, ProductAction success, Action failed);
    Task<> OnPurchaseSuccess(StoreProduct product);
    Task<> Settle(StoreProduct product);
    void OnInitiatePurchaseSuccess(const ProductInfo& productInfo, bool report);
    void PurchaseFailure() { engine::Invoke(failedPurchaseAction); }
    void PurchaseFailure(const StoreProduct& product);

    Task<> AwaitStore(Action onSilence);
    /// False when no request was open: the answer is late, or was not asked for.
    bool TakeStoreAnswer() { return std::exchange(openRequest_, 0) != 0; }
    ProductInfo* Find(const StoreProduct& product);

    inline static RunLocal<PurchaseManagerBase*> instance;
    services::StoreController* storeController = nullptr;
    Semaphore initializeSemaphoreSlim;
    Action successInitializeAction;
    Action failedInitializeAction;
    /// Absent until the run's first purchase, so that nothing is granted unasked.
    std::function<void(const StoreProduct&)> processPurchaseAction;
    ProductAction successPurchaseAction;
    Action failedPurchaseAction;
    /// In the server's order.
    std::vector<ProductInfo> productInfos;
    /// Transactions credited in this run whose revenue is yet to be reported. That happens once their credit is saved,
    /// and only then, so a transaction that the store reports again after a lost confirmation is not counted twice.
    std::set<std::string, std::less<>> unreported_;

    int requestCount_ = 0;
    /// The number of the request that the store has yet to answer, or 0.
    int openRequest_ = 0;
};

// Initialisation

template <IPurchaseProduct T>
Task<> PurchaseManagerBase<T>::Initialize(Action success, Action failed) {
    *instance = this;
    co_await initializeSemaphoreSlim.Wait();
    if (IsInitialized()) {
        FinishInitialize(success);
        co_return;
    }
    successInitializeAction = std::move(success);
    failedInitializeAction = std::move(failed);
    try {
        const std::vector<T> purchaseProducts = co_await LoadProductMpo();
        if (purchaseProducts.empty()) {
            throw engine::Failure("PurchaseManagerBase.Initialize : データ取得失敗");
        }
        StartStore(purchaseProducts);
    } catch (...) {
        InitializeFailed();
        throw;
    }
}

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::GetProductList(ProductListAction success, Action failed) {
    PurchaseManagerBase* manager = *instance;
    if (manager == nullptr) {
        engine::Invoke(failed);
        return;
    }
    Action passList = [manager, success = std::move(success)] { engine::Invoke(success, manager->productInfos); };
    manager->Initialize(std::move(passList), std::move(failed)).Detach();
}

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::StartStore(const std::vector<T>& purchaseProducts) {
    services::Store::Configuration configuration;
    productInfos.clear();
    for (const T& purchaseProduct : purchaseProducts) {
        configuration.push_back({purchaseProduct.product_id, purchaseProduct.product_type});
        productInfos.push_back({.purchaseProduct = purchaseProduct});
    }
    engine::Use<services::Store>().Initialize(*this, std::move(configuration));
    AwaitStore([this] { InitializeFailed(); }).Detach();
}

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::OnInitialized(services::StoreController& controller,
                                           const services::StoreExtensions& /*extensions*/) {
    if (IsInitialized() || !TakeStoreAnswer()) {
        return;
    }
    Log::Info("OnInitialized");
    storeController = &controller;
    for (const StoreProduct& product : controller.Products()) {
        if (!product.available) {
            continue;
        }
        const StoreProduct::Metadata& metadata = product.metadata;
        Log::Info("localizedTitle:{0}, localizedDescription:{1}, isoCurrencyCode:{2}, localizedPriceString:{3}, "
                  "transactionID:{4}",
                  metadata.localizedTitle, metadata.localizedDescription, metadata.isoCurrencyCode,
                  metadata.localizedPriceString, product.transactionID);
        if (ProductInfo* info = Find(product)) {
            info->product = product;
        }
    }
    FinishInitialize(successInitializeAction);
}

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::StoreInitializeFailed() {
    if (!IsInitialized() && TakeStoreAnswer()) {
        InitializeFailed();
    }
}

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::FinishInitialize(const Action& action) {
    Log::Guarded([&] { engine::Invoke(action); });
    initializeSemaphoreSlim.Release();
}

// Purchases

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::Purchasing(const ProductInfo& productInfo, ProductAction success, Action failed) {
    if (PurchaseManagerBase* manager = *instance) {
        manager->StartPurchase(productInfo, std::move(success), std::move(failed));
    }
}

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::StartPurchase(const ProductInfo& productInfo, ProductAction success, Action failed) {
    successPurchaseAction = std::move(success);
    failedPurchaseAction = std::move(failed);
    // Without an account the server could verify nothing, so the player must not get as far as paying.
    if (!Data::IsRegistered() || !IsInitialized() || !productInfo.product) {
        PurchaseFailure();
        return;
    }
    processPurchaseAction = [this](const StoreProduct& product) { OnPurchaseSuccess(product).Detach(); };
    storeController->InitiatePurchase(*productInfo.product);
    AwaitStore([this] { PurchaseFailure(); }).Detach();
}

template <IPurchaseProduct T>
services::PurchaseAnswer PurchaseManagerBase<T>::ProcessPurchase(const StoreProduct& product) {
    Log::Info("ProcessPurchase, PurchaseEventArgs:{0}", product.definition.id);
    if (!processPurchaseAction) {
        // Left from an earlier run. It may lack nothing but its confirmation.
        const bool settled = CreditedTransactions::Contains(product.transactionID);
        return settled || !product.HasReceipt() ? services::PurchaseAnswer::Complete
                                                : services::PurchaseAnswer::Pending;
    }
    TakeStoreAnswer();
    if (!product.HasReceipt()) {
        PurchaseFailure();
        return services::PurchaseAnswer::Complete;
    }
    processPurchaseAction(product);
    return services::PurchaseAnswer::Pending;
}

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::OnPurchaseFailed(const StoreProduct& product, services::PurchaseFailureReason reason) {
    using enum services::PurchaseFailureReason;
    Log::Error("{0}, {1}:{2}, {3}:{4}", "OnPurchaseFailed", "Product", product.definition.id, "PurchaseFailureReason",
               services::NameOf(reason));
    TakeStoreAnswer();
    switch (reason) {
    case ExistingPurchasePending:
    case DuplicateTransaction:
        // Sent without its receipt, the earlier purchase would be refused and closed.
        if (product.HasReceipt()) {
            OnPurchaseSuccess(product).Detach();
            return;
        }
        break;
    case PurchasingUnavailable:
    case ProductUnavailable:
    case SignatureInvalid:
    case UserCancelled:
    case PaymentDeclined:
    case Other:
        // A transaction here is an earlier one, which the player has paid for.
        if (product.transactionID.empty()) {
            storeController->ConfirmPendingPurchase(product);
        }
        break;
    }
    PurchaseFailure();
}

template <IPurchaseProduct T>
Task<> PurchaseManagerBase<T>::OnPurchaseSuccess(StoreProduct product) {
    Log::Info("OnPurchaseSuccess, Product:{0}", product.definition.id);
    try {
        co_await Settle(product);
    } catch (...) {
        Log::Unhandled(std::current_exception());
        PurchaseFailure(product);
    }
}

/// Takes a paid purchase through its remaining steps. Whatever throws leaves the transaction open.
template <IPurchaseProduct T>
Task<> PurchaseManagerBase<T>::Settle(StoreProduct product) {
    const Verdict verdict = co_await ApplyProduct(product);
    // Asked only now, since another report of the same transaction may have been settled during the wait.
    const bool credited = CreditedTransactions::Contains(product.transactionID);
    if (!verdict.applied && !credited) {
        storeController->ConfirmPendingPurchase(product);
        PurchaseFailure(product);
        co_return;
    }

    const ProductInfo* listed = Find(product);
    if (listed == nullptr && !verdict.purchaseProduct) {
        throw engine::Failure("nothing tells what to grant for the product " + product.definition.id);
    }
    const ProductInfo bought{product, listed != nullptr ? listed->purchaseProduct : *verdict.purchaseProduct};
    if (!credited) {
        Credit(bought.purchaseProduct);
        CreditedTransactions::Add(product.transactionID);
        unreported_.insert(product.transactionID);
    }
    if (!engine::Prefs::Flush()) {
        throw engine::Failure("the purchase of " + product.definition.id + " could not be saved");
    }

    Log::Info("ConfirmPendingPurchase(product), storeSpecificId:{0}", product.definition.id);
    OnInitiatePurchaseSuccess(bought, unreported_.erase(product.transactionID) > 0);
    storeController->ConfirmPendingPurchase(product);
}

template <IPurchaseProduct T>
void PurchaseManagerBase<T>::OnInitiatePurchaseSuccess(const ProductInfo& productInfo, bool report) {
    if (report) {
        if (Find(*productInfo.product) != nullptr) {
            Log::Guarded([&] { SendSuccessLog(productInfo); });
        } else {
            Log::Error("the product {0} is no longer in the list", productInfo.product->definition.id);
        }
    }
    engine::Invoke(successPurchaseAction, productInfo);
}

/// The player cannot have asked for a product that the shop does not show, and is not told of its failure.
template <IPurchaseProduct T>
void PurchaseManagerBase<T>::PurchaseFailure(const StoreProduct& product) {
    if (const ProductInfo* info = Find(product); info != nullptr && info->product) {
        PurchaseFailure();
    }
}

/// Opens a request, and gives it up if the store stays silent: the player is waiting under an overlay.
template <IPurchaseProduct T>
Task<> PurchaseManagerBase<T>::AwaitStore(Action onSilence) {
    const int request = openRequest_ = ++requestCount_;
    double silentSince = Time::UnscaledNow();
    while (openRequest_ == request) {
        if (IsInitialized() && storeController->IsWaitingForPlayer()) {
            silentSince = Time::UnscaledNow();
        } else if (Time::UnscaledNow() - silentSince >= StoreTimeoutSeconds) {
            Log::Error("the store did not answer");
            openRequest_ = 0;
            onSilence();
        }
        co_await engine::NextFrame();
    }
}

template <IPurchaseProduct T>
auto PurchaseManagerBase<T>::Find(const StoreProduct& product) -> ProductInfo* {
    for (ProductInfo& info : productInfos) {
        if (info.purchaseProduct.product_id == product.definition.id) {
            return &info;
        }
    }
    return nullptr;
}

} // namespace Kitebase::Purchase
