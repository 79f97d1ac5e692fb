/*
 * Runs the booster choice before a match. Open sets up the three nodes with callbacks into this
 * panel: a node reports a switch to ClickNode and a wish for more to OpenBuy. ClickPlay reads the
 * nodes' isSelected flags to spend boosters and to start the match. ClickBuy trades coins for the
 * type that OpenBuy remembered, then opens the panel again to refresh the counts.
 */
#include "menus/booster/BoosterPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/Localization.h"
#include "match/control/PlayGameController.h"
#include "match/training/TutorialCheck.h"
#include "menus/booster/BoosterSelectNode.h"
#include "monetization/purchase/PurchaseDialog.h"

namespace {

using Kitebase::Localization::Localization;

constexpr std::array Boosters{BoosterType::Life, BoosterType::Serve, BoosterType::Coin};

constexpr std::string_view IntroductionKey = "186";
/// By `BoosterType`.
constexpr std::array<std::string_view, BoosterTypeCount> EffectKeys{"181", "180", "179"};

} // namespace

void BoosterPanel::Open(Action beforePlay) {
    playAction = std::move(beforePlay);
    Open();
}

void BoosterPanel::Open() {
    TutorialCheck::UpdateTutorialNumber(TutorialCheck::Progress::BoosterPanelOpened);
    for (const BoosterType type : Boosters) {
        // Initialize also clears isSelected, so each opening, including the one after a purchase,
        // drops the choices made so far.
        NodeOf(type)->Initialize(type, SpriteOf(type), Bind(this, &BoosterPanel::ClickNode),
                                 Bind(this, &BoosterPanel::OpenBuy));
    }
    view.effectText->SetText(Localization::GetText(IntroductionKey));
    view.selectDialog->Open();
}

void BoosterPanel::ClickNode(BoosterType type) {
    view.effectText->SetText(GetEffectText(type));
}

void BoosterPanel::ClickPlay() {
    for (const BoosterType type : Boosters) {
        // A tap switches a node on only while its plus button is hidden, which Initialize arranges
        // for counts above zero, so there is one to take.
        if (NodeOf(type)->isSelected) {
            Data::AddBooster(type, -1);
        }
    }
    engine::Invoke(playAction);
    TutorialCheck::UpdateTutorialNumber(TutorialCheck::Progress::MatchStarted);
    PlayGameController::StartGame(view.lifeNode->isSelected, view.serveNode->isSelected, view.coinNode->isSelected);
}

void BoosterPanel::OpenBuy(BoosterType type) {
    buyBoosterType = type;
    view.desText->SetText(GetEffectText(type));
    view.itemImage->SetSprite(SpriteOf(type));
    view.volumeText->SetText(engine::Format("+{0}", ServerSave::GetBoosterBuyVolume(type)));
    view.priceText->SetText(std::to_string(ServerSave::GetBoosterBuyPrice(type)));
    view.buyDialog->Open();
}

void BoosterPanel::ClickBuy() {
    const int price = ServerSave::GetBoosterBuyPrice(buyBoosterType);
    // Exactly the price is enough. With less, the method leaves before any booster is added or
    // coin spent.
    if (Data::CoinCount() < price) {
        PurchaseDialog::Open();
        return;
    }
    Data::AddBooster(buyBoosterType, ServerSave::GetBoosterBuyVolume(buyBoosterType));
    Data::UseCoin(price, Velloran::Api::Shared::History::UseCoinType::BuyBooster, static_cast<int>(buyBoosterType));
    // Reads the new count into the nodes, so a type that had none can be switched on once the
    // purchase lifts it above zero.
    Open();
    view.buyDialog->Close();
}

std::string BoosterPanel::GetEffectText(BoosterType type) {
    const auto index = static_cast<std::size_t>(type);
    return Localization::GetText(index < EffectKeys.size() ? EffectKeys[index] : "");
}

Ref<BoosterSelectNode> BoosterPanel::NodeOf(BoosterType type) const {
    // The nodes must stand in the order of BoosterType's values; at() throws for a value beyond
    // the three.
    return std::array{view.lifeNode, view.serveNode, view.coinNode}.at(static_cast<std::size_t>(type));
}
