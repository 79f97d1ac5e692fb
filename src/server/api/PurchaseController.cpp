/*
 * Fetches the coin shop's products through the checked path, but sends a purchase through the
 * plain one, so the two calls differ in what they leave to the caller.
 */
#include "server/api/PurchaseController.h"

using Kitebase::Api::Shared::Purchase::ApplyPurchaseProductStatusMpo;
using Velloran::Api::Shared::Purchase::ProductsMpo;

engine::Task<std::optional<ProductsMpo>> PurchaseController::GetProductList(const Text& app_ver) {
    const FormFields form{{"app_ver", app_ver}};
    return AutoErrorDetectPostAsync<ProductsMpo>("GetProductList", form);
}

// A running twin is not refused, the reply's header is not examined and the server clock is not
// set. The caller has to handle an empty optional as well as a Failure from the transfer.
// `receipt` reaches the server in full but is blanked in logs and error texts.
engine::Task<std::optional<ApplyPurchaseProductStatusMpo>>
PurchaseController::ApplyPurchaseProduct(const Text& generate_id, int product_type, const Text& product_id,
                                         const Text& receipt, const Text& language, const Text& app_ver,
                                         const Text& model, const Text& os) {
    const FormFields form{
        {"generate_id", generate_id}, {"product_type", product_type}, {"product_id", product_id}, {"receipt", receipt},
        {"language", language},       {"app_ver", app_ver},           {"model", model},           {"os", os}};
    return PostAsync<ApplyPurchaseProductStatusMpo>("ApplyPurchaseProduct", form);
}
