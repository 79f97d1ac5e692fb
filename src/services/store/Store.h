#pragma once

// The store's in-app purchasing. A run is provided with a `Store`.
//
// A payment opens a transaction, which the store holds until the game confirms it. Until then the store reports it
// again after each initialisation, and refuses to sell that product a second time.
//
// Every answer reaches the listener on the main thread, on a later frame.

#include "services/store/PurchaseFailureReason.h"
#include "services/store/StoreProduct.h"

#include <vector>

namespace services {

enum class StoreFailure { Unreachable, NothingOnSale };

/// `Complete` closes the reported transaction; `Pending` leaves it open until it is confirmed.
enum class PurchaseAnswer { Complete = 0, Pending = 1 };

struct PurchaseFailureDetails {
    PurchaseFailureReason reason = PurchaseFailureReason::Other;
    std::string message;
};

/// What only one platform's store can do. The game needs none of it.
struct StoreExtensions {};

/// An initialised store. It lasts for the run.
class StoreController {
public:
    /// One for each product that was asked for, whether it is on sale or not.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    /// The store's own screen is up, so its answer takes as long as the player likes.
    virtual bool IsWaitingForPlayer() const = 0;
    /// Closes the transaction that `product` names, and no other.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;

protected:
    ~StoreController() = default;
};

/// A store reports each failure in one of its two forms.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(StoreController& controller, const StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    virtual void OnInitializeFailed(StoreFailure reason, const std::string& message) = 0;

    virtual PurchaseAnswer ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDetails& details) = 0;
};

class Store {
public:
    /// The products that the game means to sell.
    using Configuration = std::vector<StoreProduct::Definition>;

    virtual ~Store() = default;

    /// The listener must last for the run.
    virtual void Initialize(StoreListener& listener, Configuration configuration) = 0;
};

} // namespace services
