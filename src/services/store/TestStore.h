#pragma once

#include "engine/Prelude.h"
#include "engine/storage/PrefsStore.h"
#include "services/store/Store.h"

#include <memory>
#include <optional>

namespace services {

class TestPurchaseSheet;

/// The desktop's store, which takes no money. It sells what the settings file "Store" lists, in the device's language,
/// and keeps its open transactions in a file of its own, apart from the game's save.
class TestStore final : public Store, public StoreController {
public:
    /// Ways to misbehave, for tests.
    struct Faults {
        std::optional<StoreFailure> initialization;
        std::optional<PurchaseFailureReason> purchase;
        /// Failures are reported in the form that has a message.
        bool detailed = false;
        /// Requests are never answered.
        bool silent = false;
        /// A purchase is reported without a payment, and so without a receipt.
        bool noReceipt = false;
        bool losesConfirmations = false;
    };

    explicit TestStore(const std::string& dataFolder);

    void Initialize(StoreListener& listener, Configuration configuration) override;

    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const StoreProduct& product) override;
    bool IsWaitingForPlayer() const override { return static_cast<bool>(sheet_); }
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    /// The products that are paid for and not yet confirmed, as the file holds them now.
    std::vector<StoreProduct> OpenTransactions();

    Faults faults;

private:
    void AnswerInitialize();
    void FailInitialize(StoreFailure reason, const std::string& message);
    void AnswerPurchase(const StoreProduct::Definition& definition);
    void Pay(const StoreProduct::Definition& definition);
    void Report(const StoreProduct& product);
    void FailPurchase(const StoreProduct& product, PurchaseFailureReason reason);

    StoreProduct Describe(const StoreProduct::Definition& definition) const;
    const StoreProduct::Definition* FindConfigured(std::string_view id) const;
    /// Stores the product's open transaction, or that it has none. A failure is logged and gives false.
    bool Record(const std::string& productId, const std::optional<std::string>& transactionId);

    std::string path_;
    /// Opened on first use: most runs never enter the shop.
    std::unique_ptr<engine::PrefsStore> file_;
    /// Transaction ids by product id.
    engine::PrefsStore::Values open_;
    StoreListener* listener_ = nullptr;
    Configuration configuration_;
    Ref<TestPurchaseSheet> sheet_;
};

} // namespace services
