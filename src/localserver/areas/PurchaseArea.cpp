#include "localserver/areas/PurchaseArea.h"

#include "engine/core/Strings.h"
#include "localserver/areas/HistoryArea.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace localserver::PurchaseArea {
namespace {

/// The numbers of a dotted version, which then compare as versions do; none for any other text.
std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : engine::Split(text, ".")) {
        const std::optional<int> number = engine::ParseInt(piece);
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

/// The transaction id, if this is a receipt of the test store for that product.
std::optional<std::string> Verify(const std::string& receipt, const std::string& productId) {
    const auto json = nlohmann::json::parse(receipt, nullptr, false);
    const auto text = [&](const char* key) {
        return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string();
    };
    if (text("store") != "test" || text("product_id") != productId || text("transaction_id").empty()) {
        return std::nullopt;
    }
    return text("transaction_id");
}

/// Gives a new transaction to this account. False when it belongs to another account or product.
bool Claim(Database& database, const Account& account, const std::string& transactionId, const std::string& productId) {
    database.Execute("INSERT OR IGNORE INTO purchases (transaction_id, account, product_id) VALUES (?, ?, ?)",
                     transactionId, account.id, productId);
    return database
        .Query("SELECT 1 FROM purchases WHERE transaction_id = ? AND account = ? AND product_id = ?", transactionId,
               account.id, productId)
        .executeStep();
}

} // namespace

ProductsMpo GetProductList(const Request& request) {
    const std::vector<int> appVersion = ParseVersion(request.form.Text("app_ver"));
    if (appVersion.empty()) {
        Form::RefuseField("app_ver", "not a version");
    }
    ProductsMpo reply;
    std::erase_if(reply.products.emplace(request.master.products),
                  [&](const ProductMpo& product) { return ParseVersion(product.need_ver) > appVersion; });
    return reply;
}

ApplyPurchaseProductStatusMpo ApplyPurchaseProduct(const Request& request) {
    const Account account = Account::Of(request);
    HistoryArea::Keep(request, account, "Purchase",
                      {.texts = {"product_id", "language", "app_ver", "model", "os"}, .ints = {"product_type"}});
    const std::string& productId = request.form.Text("product_id");
    const auto transactionId = Verify(request.form.Text("receipt", Form::LongTextBytes), productId);
    if (!transactionId) {
        return {};
    }
    const auto product = std::ranges::find(request.master.products, productId, &ProductMpo::product_id);
    if (product == request.master.products.end()) {
        // It has been paid for, and would be given up if it were answered false.
        Form::RefuseField("product_id", "not on sale");
    }
    if (product->product_type != request.form.Int("product_type")) {
        return {};
    }
    return {.IsVerifyReceiptResult = true,
            .IsTester = true,
            .TransactionId = *transactionId,
            .IsProcessPurchaseResult = Claim(request.database, account, *transactionId, productId),
            .productMpo = *product};
}

} // namespace localserver::PurchaseArea
