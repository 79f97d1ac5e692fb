/*
 * Plays a store through whole purchases without money. Requests only post work: `AnswerInitialize`
 * loads the open transactions and reports them again, and `AnswerPurchase` refuses or shows the
 * sheet. Buying leads to `Pay`, which records a transaction before `Report` tells the listener of
 * it, and the record goes when the listener answers `Complete` or confirms later. `open_` is the
 * copy in memory of the file's records, and `Describe` takes transaction ids and receipts from it,
 * so the file must be loaded before a product can show what was paid earlier.
 */
#include "services/store/TestStore.h"

#include "engine/assets/Settings.h"
#include "engine/core/Failure.h"
#include "engine/core/Strings.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "engine/time/Clock.h"
#include "services/device/Device.h"
#include "services/store/TestPurchaseSheet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace services {
namespace {

using engine::Format;

/// Nothing for a product that is not on sale.
std::optional<StoreProduct::Metadata> LookUp(std::string_view productId) {
    // The catalogue and the language are looked up at each call, so a product is described in the
    // language of that moment. For the product at index 1 on a Japanese device the title is read
    // from "products.1.japan.title" and the currency from "markets.japan.currency".
    const engine::Settings catalogue("Store");
    const char* market = engine::Use<Device>().Language() == SystemLanguage::Japanese ? "japan" : "world";
    for (std::size_t index = 0; index < catalogue.Count("products"); ++index) {
        if (catalogue.GetString(Format("products.{0}.id", index)) != productId) {
            continue;
        }
        const auto entry = [&](const char* name) {
            return catalogue.GetString(Format("products.{0}.{1}.{2}", index, market, name));
        };
        const auto shared = [&](const char* name) {
            return catalogue.GetString(Format("markets.{0}.{1}", market, name));
        };
        // With the sign "$" and the price "1,200" the player reads "$1,200", while the number is
        // parsed from "1200".
        return StoreProduct::Metadata{.localizedTitle = entry("title"),
                                      .localizedDescription = shared("description"),
                                      .isoCurrencyCode = shared("currency"),
                                      .localizedPriceString = shared("sign") + entry("price"),
                                      .price =
                                          engine::ParseDouble(engine::ReplaceAll(entry("price"), ",", "")).value()};
    }
    return std::nullopt;
}

std::string MakeReceipt(const std::string& productId, const std::string& transactionId) {
    const nlohmann::json receipt{{"store", "test"}, {"product_id", productId}, {"transaction_id", transactionId}};
    // Ids that are not valid UTF-8 would make a plain `dump` throw; here the bad bytes are
    // replaced.
    return receipt.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

TestStore::TestStore(const std::string& dataFolder) : path_(dataFolder + "/test-store.db") {}

void TestStore::Initialize(StoreListener& listener, Configuration configuration) {
    listener_ = &listener;
    configuration_ = std::move(configuration);
    if (!faults.silent) {
        engine::Post([this] { AnswerInitialize(); });
    }
}

std::vector<StoreProduct> TestStore::Products() const {
    std::vector<StoreProduct> products;
    for (const StoreProduct::Definition& definition : configuration_) {
        products.push_back(Describe(definition));
    }
    return products;
}

void TestStore::InitiatePurchase(const StoreProduct& product) {
    if (!faults.silent) {
        // Only the definition is copied into the task. The rest of the product is described anew
        // when the task runs, so a transaction opened in the meantime counts.
        engine::Post([this, definition = product.definition] { AnswerPurchase(definition); });
    }
}

void TestStore::ConfirmPendingPurchase(const StoreProduct& product) {
    // An outdated product closes nothing: if "test-5" is open and `product` carries "test-4", the
    // record stays. An open id also implies that the file has been opened, which `Record` relies
    // on.
    const std::string openId = Describe(product.definition).transactionID;
    if (!faults.losesConfirmations && !openId.empty() && openId == product.transactionID) {
        Record(product.definition.id, std::nullopt);
    }
}

std::vector<StoreProduct> TestStore::OpenTransactions() {
    if (!file_) {
        // It opens during play, where no frame may wait long for another program that holds the file.
        file_ = std::make_unique<engine::SqlitePrefsStore>(path_, engine::SqlitePrefsStore::FrameWait);
    }
    open_ = file_->Load();
    std::vector<StoreProduct> products;
    for (const auto& [productId, transactionId] : open_) {
        const StoreProduct::Definition* configured = FindConfigured(productId);
        // A product that is no longer configured keeps its payment: it is described from its id
        // alone, with kind 0.
        products.push_back(Describe(configured != nullptr ? *configured : StoreProduct::Definition{productId}));
    }
    return products;
}

void TestStore::AnswerInitialize() {
    std::vector<StoreProduct> unconfirmed;
    try {
        // This comes before `Products()` below, whose receipts depend on `open_`.
        unconfirmed = OpenTransactions();
    } catch (const engine::Failure& failure) {
        Log::Notice("The test store cannot start: {0}", failure);
        FailInitialize(StoreFailure::Unreachable, failure.what());
        return;
    }
    // A fault set by a test closes the store even when there is something to sell. Without one, a
    // single available product is enough to open it.
    if (faults.initialization || std::ranges::none_of(Products(), &StoreProduct::available)) {
        FailInitialize(faults.initialization.value_or(StoreFailure::NothingOnSale), "the test store is closed");
        return;
    }
    // The listener receives the controller before any old payment, so it can already confirm one
    // while handling it.
    listener_->OnInitialized(*this, {});
    for (const StoreProduct& product : unconfirmed) {
        Report(product);
    }
}

void TestStore::FailInitialize(StoreFailure reason, const std::string& message) {
    if (faults.detailed) {
        listener_->OnInitializeFailed(reason, message);
    } else {
        listener_->OnInitializeFailed(reason);
    }
}

void TestStore::AnswerPurchase(const StoreProduct::Definition& definition) {
    const StoreProduct product = Describe(definition);
    // The order picks the reason when several apply. A product that is paid for but has left the
    // catalogue is a duplicate, not unavailable, and neither case depends on whether a sheet is
    // up.
    if (faults.purchase) {
        FailPurchase(product, *faults.purchase);
    } else if (faults.noReceipt) {
        // This product has no transaction id, so even the answer `Complete` closes nothing.
        Report({.definition = definition});
    } else if (product.HasReceipt()) {
        FailPurchase(product, PurchaseFailureReason::DuplicateTransaction);
    } else if (!product.available) {
        FailPurchase(product, PurchaseFailureReason::ProductUnavailable);
    } else if (sheet_) {
        FailPurchase(product, PurchaseFailureReason::ExistingPurchasePending);
    } else {
        // The captured product dates from before the payment and has no receipt, so `Pay` is given
        // only the definition.
        sheet_ = TestPurchaseSheet::Show(product.metadata, [this, product](bool bought) {
            if (bought) {
                Pay(product.definition);
            } else {
                FailPurchase(product, PurchaseFailureReason::UserCancelled);
            }
        });
    }
}

void TestStore::Pay(const StoreProduct::Definition& definition) {
    // The payment is recorded before anyone hears of it, so it can be reported again in a later
    // run. If it cannot be written, nothing stays open and the purchase counts as declined.
    if (!Record(definition.id, Format("test-{0}", engine::Use<engine::Clock>().UtcNow().Ticks()))) {
        FailPurchase(Describe(definition), PurchaseFailureReason::PaymentDeclined);
        return;
    }
    engine::Post([this, paidId = definition.id] {
        // A product that the game or the store has stopped selling can never be tapped again, so it is reported along
        // with others.
        for (const StoreProduct& product : OpenTransactions()) {
            // For example, after paying for A, an open B that is still on sale is left alone,
            // while an open C that is no longer configured is reported with A. The loop walks a
            // separate list, so `Report` may erase from `open_` meanwhile.
            const bool onSale = product.available && FindConfigured(product.definition.id) != nullptr;
            if (product.definition.id == paidId || !onSale) {
                Report(product);
            }
        }
    });
}

void TestStore::Report(const StoreProduct& product) {
    if (listener_->ProcessPurchase(product) == PurchaseAnswer::Complete) {
        ConfirmPendingPurchase(product);
    }
}

void TestStore::FailPurchase(const StoreProduct& product, PurchaseFailureReason reason) {
    if (faults.detailed) {
        listener_->OnPurchaseFailed(product, PurchaseFailureDetails{reason, "the test store did not sell it"});
    } else {
        listener_->OnPurchaseFailed(product, reason);
    }
}

StoreProduct TestStore::Describe(const StoreProduct::Definition& definition) const {
    StoreProduct product{.definition = definition};
    if (const std::optional<StoreProduct::Metadata> metadata = LookUp(definition.id)) {
        product.metadata = *metadata;
        product.available = true;
    }
    const auto found = open_.find(definition.id);
    // A stored value that is not text counts as no transaction.
    if (const auto* transactionId = found != open_.end() ? std::get_if<std::string>(&found->second) : nullptr) {
        product.transactionID = *transactionId;
        product.receipt = MakeReceipt(definition.id, *transactionId);
    }
    return product;
}

// The pointer leads into `configuration_` and holds until `Initialize` replaces it. Null means
// that the game did not ask for this product.
const StoreProduct::Definition* TestStore::FindConfigured(std::string_view id) const {
    const auto found = std::ranges::find(configuration_, id, &StoreProduct::Definition::id);
    return found != configuration_.end() ? &*found : nullptr;
}

bool TestStore::Record(const std::string& productId, const std::optional<std::string>& transactionId) {
    try {
        // The file comes first: when the commit throws, `open_` is unchanged and still matches
        // what was last stored.
        file_->Commit({{productId, transactionId}}, engine::PrefsStore::FrameWait);
    } catch (const engine::Failure& failure) {
        Log::Notice("The test store could not be saved: {0}", failure);
        return false;
    }
    if (transactionId) {
        open_[productId] = *transactionId;
    } else {
        open_.erase(productId);
    }
    return true;
}

} // namespace services
