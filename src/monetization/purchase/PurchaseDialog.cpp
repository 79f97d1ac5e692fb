/*
 * Opens the coin shop, fills one row per pack on sale and shows how loading or buying went. `Open`
 * reaches the dialog through `instance`, and the manager is kept apart from it, so a store
 * initialised once serves later openings. The loading overlay goes up before each request and
 * comes down in its callbacks.
 */
#include "monetization/purchase/PurchaseDialog.h"

#include "engine/ui/Text.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/utility/Utility.h"
#include "monetization/purchase/PurchaseManager.h"
#include "monetization/purchase/PurchaseNode.h"
#include "server/Url.h"

namespace {

RunLocal<Ref<PurchaseDialog>> instance;
RunLocal<PurchaseManager> purchaseManager;

} // namespace

void PurchaseDialog::Open() {
    if (const Ref<PurchaseDialog> dialog = *instance) {
        dialog->_Open().Detach();
    }
}

void PurchaseDialog::OnStart() {
    *instance = this;
}

Task<> PurchaseDialog::_Open() {
    CommunicationPanel::OpenLoad();
    // The first `Initialize` also makes this the manager that `GetProductList` works on. It ends
    // once the store is asked; `GetProductList` then waits for the answer.
    if (!purchaseManager->IsInitialized()) {
        try {
            Task<> initialization = purchaseManager->Initialize();
            co_await initialization;
        } catch (...) {
            // `Initialize` was given no actions, so only the exception tells of a failed load.
            ConnectionFailure();
            throw;
        }
    }
    PurchaseManager::GetProductList(Bind(this, &PurchaseDialog::SuccessGetProductList),
                                    Bind(this, &PurchaseDialog::ConnectionFailure));
}

void PurchaseDialog::SuccessGetProductList(std::vector<CoinPack> packs) {
    // A row throws on a pack without store data. Of five packs with three on offer, three rows are
    // filled.
    std::erase_if(packs, [](const CoinPack& pack) { return !pack.product; });
    const auto rows = Utility::CreateNode(view.nodeBase, static_cast<int>(packs.size()), nodes);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index]->Initialize(packs[index], {}, Bind(this, &PurchaseDialog::ClickNode));
    }
    view.productObject->Open();
    CommunicationPanel::CloseLoad();
}

void PurchaseDialog::ConnectionFailure() {
    CommunicationPanel::CloseLoad();
    // A run keeps its address: without one, the game's own server could not start.
    if (Url::Main().empty()) {
        view.offlineObject->Open();
    } else {
        CommunicationPanel::OpenError();
    }
}

void PurchaseDialog::ClickNode(const CoinPack& pack) {
    // Must precede `Purchasing`, which can fail at once, for instance without an account, and so
    // close the overlay.
    CommunicationPanel::OpenLoad();
    PurchaseManager::Purchasing(pack, Bind(this, &PurchaseDialog::SuccessPurchasing),
                                Bind(this, &PurchaseDialog::FailedPurchasing));
}

void PurchaseDialog::SuccessPurchasing(const CoinPack& pack) {
    CommunicationPanel::CloseLoad();
    view.grantedText->SetText(PurchaseNode::VolumeText(pack));
    view.successObject->Open();
}

void PurchaseDialog::FailedPurchasing() {
    CommunicationPanel::CloseLoad();
    view.failureObject->Open();
}
