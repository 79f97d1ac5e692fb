/*
 * Keeps one offer open until it is answered: `Open` stores both callbacks and fixes the price, and
 * `Answer` closes the dialog and runs the chosen one. A visit to the coin shop in between leaves
 * the offer as it was. `continueCount` goes up with each paid continue and so sets the next price.
 */
#include "match/dialog/ContinueDialog.h"

#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "match/score/GameConfig.h"
#include "match/training/TutorialCheck.h"
#include "monetization/purchase/PurchaseDialog.h"

ContinueDialog::ContinueDialog(View view) : view(view) {}

void ContinueDialog::Open(Action onContinue, Action onQuit) {
    continueAction = std::move(onContinue);
    quitAction = std::move(onQuit);
    awaitsAnswer = true;
    price = GameConfig::GetContinuePrice(continueCount);
    view.priceText->SetText(engine::Format("× {0}", price));
    view.lifeText->SetText("+ 1");
    TutorialCheck::UpdateTutorialNumber(TutorialCheck::Progress::ContinueOffered);
    view.dialogObject->Open();
}

void ContinueDialog::ClickContinue() {
    if (!awaitsAnswer) {
        return;
    }
    if (Data::CoinCount() < price) {
        PurchaseDialog::Open();
        return;
    }
    // Raised before the payment is recorded, so the first continue goes down as number 1, though
    // its price was worked out from 0.
    ++continueCount;
    Data::UseCoin(price, Velloran::Api::Shared::History::UseCoinType::Continue, continueCount);
    Answer(continueAction);
}

void ContinueDialog::ClickQuit() {
    if (awaitsAnswer) {
        TutorialCheck::UpdateTutorialNumber(TutorialCheck::Progress::ContinueDeclined);
        Answer(quitAction);
    }
}

void ContinueDialog::Answer(const Action& action) {
    // Cleared first, so a tap while the dialog closes can neither pay again nor answer twice.
    awaitsAnswer = false;
    view.dialogObject->Close();
    engine::Invoke(action);
}
