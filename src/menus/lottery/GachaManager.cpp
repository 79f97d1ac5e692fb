/*
 * Carries a lottery draw from the offer to the result. `GachaStart` picks an id from the pool,
 * stores the win, takes the payment and hands over to `GachaResult`, which starts a timer. Either
 * that timer or `GachaSkip` ends the draw in `ResultAction`. The pool is filled when first needed
 * and then kept, until `ResetPool` empties it together with the rows of odds built from it.
 */
#include "menus/lottery/GachaManager.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/task/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/Localization.h"
#include "foundation/scene/SceneChange.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/Utility.h"
#include "match/control/GameControllerBase.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "match/master/RacketModelManager.h"
#include "menus/lottery/GachaPercentNode.h"
#include "menus/racket/RacketSelectManager.h"
#include "monetization/purchase/PurchaseDialog.h"
#include "server/Url.h"
#include "server/api/HistoryController.h"
#include "services/device/Device.h"

using Kitebase::Localization::Localization;
using Kitebase::Sound::SoundManager;
using Velloran::Api::Shared::History::UseCoinType;

namespace {

constexpr std::string_view PaidOfferKey = "31";
constexpr std::string_view FreeOfferKey = "188";
constexpr std::string_view NewRacketKey = "149";
constexpr std::string_view LevelUpKey = "150";

/// With more coins than this, draws can be neither skipped nor chained.
constexpr int MostCoinsForShortcuts = 19999;

// Decides both what goes into the pool and whether the play buttons remain, so the two agree on
// what is left to win.
bool CanBeDrawn(const RacketModelData& racket) {
    return racket.getType == RacketModelData::WonInLottery &&
           Data::GetRacketData(racket.racketID) <= RacketData::MaxLevel;
}

/// Rounded down to three decimals, so that it never promises too much.
std::string ChanceText(std::size_t poolSize) {
    // A pool of 7 gives 14.2857, which becomes 14285.7 and then 14285, and so reads 14.285%. The
    // pool must not be empty; `PercentCheck` calls this once per row, so an empty one never gets
    // here.
    const float percent = 100 / static_cast<float>(poolSize);
    return engine::Format("{0}%", std::floor(percent * 1000) / 1000);
}

void Pay(int racketId) {
    // A free draw is used up before any coins are, even if the player could pay.
    if (Data::FirstFreeGacha()) {
        Data::SetFirstFreeGacha(false);
    } else {
        Data::UseCoin(ServerSave::GachaPrice(), UseCoinType::Gacha, racketId);
    }
}

} // namespace

bool GachaManager::CanExecute() {
    // Coins equal to the price are enough, and the free draw counts whatever the coins.
    return Data::CoinCount() >= ServerSave::GachaPrice() || Data::FirstFreeGacha();
}

bool GachaManager::IsPlay() {
    // With no manager registered the answer is false, as the first test keeps the second from
    // reading an empty reference.
    return *instance && (*instance)->view.gachaAnimation.IsActive();
}

void GachaManager::OnCreate() {
    *instance = this;
    racketDatas = MstData::RacketMsts();
    // Needs `racketDatas`, so it follows the line that sets it.
    GachaPlayCheck();
}

void GachaManager::OnDestroy() {
    // Another manager may have registered itself by now, and its entry must survive the end of
    // this one.
    if (*instance == Ref<GachaManager>(this)) {
        *instance = {};
    }
}

void GachaManager::Open() {
    // Fills the pool and settles the shortcuts before the dialog shows.
    GachaContentsCheck();
    const bool free = Data::FirstFreeGacha();
    Localization::SetLocalizationText(free ? FreeOfferKey : PaidOfferKey, view.gachaPlayText);
    view.playFreeObject.SetActive(free);
    view.playCoinObject.SetActive(!free);
    view.gachaPlayDiaog->Open();
}

void GachaManager::GachaStart() {
    FillEmptyPool();
    // A press during the animation would otherwise pay for a second draw. The pool is still empty
    // here only if no racket can be drawn.
    if (view.gachaAnimation.IsActive() || gachaNumberList.empty()) {
        return;
    }
    // Comes before anything is stored, so a player who cannot pay gets the coin dialog and no
    // racket.
    if (!CanExecute()) {
        PurchaseDialog::Open();
        return;
    }

    const RacketModelData& racket = MstData::RacketById(Utility::GetRandom(gachaNumberList));
    // A stored level of 0 means that the racket is not owned yet. The first win stores 1, and the
    // second raises it to 2.
    if (Data::GetRacketData(racket.racketID) == 0) {
        NewRacketGet(racket);
    } else {
        RacketLevelUp(racket);
    }
    // Must come before `Pay`, which clears the free draw: afterwards a free draw would look like a
    // paid one and offer the retry node instead of the select node.
    view.resultSelectObject.SetActive(Data::FirstFreeGacha());
    view.resultRetryObject.SetActive(!Data::FirstFreeGacha());
    Pay(racket.racketID);

    view.gachaAnimation.SetActive(true);
    // Follows the payment, so that the history sent from here reports the coins left after it.
    GachaResult(racket.racketID);
    // Kept for `GachaSkip`, which takes no id of its own.
    skipRacketId = racket.racketID;
}

void GachaManager::GahcaOneMore() {
    // The old result has to go first, as `GachaStart` may end in the coin dialog instead of a new
    // draw.
    view.gachaResultDialog->GetNode().SetActive(false);
    GachaContentsCheck();
    GachaStart();
}

void GachaManager::GachaSkip() {
    // Without this the timer would run out later and present the same result a second time.
    resultTimer.Stop();
    ResultAction(skipRacketId);
}

void GachaManager::PercentCheck() {
    // The odds can be opened before any draw has filled the pool.
    FillEmptyPool();
    const auto rows =
        Utility::CreateNode(static_cast<int>(gachaNumberList.size()), view.percentNodeOriginal, percentList);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row i stands for the i-th id of the pool, and each row shows the same chance, since the
        // pick is even.
        rows[i]->nameText->SetText(MstData::RacketById(gachaNumberList[i]).GetName());
        rows[i]->percentText->SetText(ChanceText(rows.size()));
    }
    StartRoutine(ScrollOddsToTop());
    view.percentcheckDiaog->Open();
}

void GachaManager::RacketSelectButton() {
    // Set before the scene changes, so that the racket selection knows to lead back to the title.
    RacketSelectManager::BackSceneSet(SceneName::Title);
    SceneChange::FadeCanvasGroup(SceneName::RacketSelect);
}

void GachaManager::GachaPlayCheck() const {
    // One racket that can still be drawn is enough to keep the buttons.
    if (std::ranges::any_of(racketDatas, CanBeDrawn)) {
        Utility::SetText(view.useCoinTexts, engine::ToString(ServerSave::GachaPrice()));
    } else {
        view.gachaButton.SetActive(false);
        view.gachaOneMoreButton.SetActive(false);
    }
}

void GachaManager::GachaContentsCheck() {
    FillEmptyPool();
    // 19999 coins keep both buttons and 20000 lose them, except in debug mode. This class only
    // hides them and never shows them again.
    if (Data::CoinCount() > MostCoinsForShortcuts && !GameControllerBase::IsDebug) {
        view.skipButton.SetActive(false);
        view.gachaOneMoreButton.SetActive(false);
    }
}

void GachaManager::FillEmptyPool() {
    // A filled pool is left alone, even if levels have changed since. Emptying it in `ResetPool`
    // is what brings about a rebuild.
    if (!gachaNumberList.empty()) {
        return;
    }
    for (const RacketModelData& racket : racketDatas) {
        if (CanBeDrawn(racket)) {
            gachaNumberList.push_back(racket.racketID);
        }
    }
}

void GachaManager::ResetPool() {
    GachaPlayCheck();
    // The rows of odds mirror the pool, so they go along with it. `PercentCheck` builds new ones
    // from the refilled pool.
    for (const Ref<GachaPercentNode>& row : percentList) {
        row->GetNode().Destroy();
    }
    percentList.clear();
    gachaNumberList.clear();
}

void GachaManager::NewRacketGet(const RacketModelData& racket) const {
    Data::SetRacketData(racket.racketID, 1);
    view.getRacketNameText->SetText(engine::Format(Localization::GetText(NewRacketKey), racket.GetName()));
    // A new racket has no level-ups to show, and stars left from an earlier draw must not linger.
    Utility::SetActive(view.levelStars, false);
}

void GachaManager::RacketLevelUp(const RacketModelData& racket) {
    const int level = Data::GetRacketData(racket.racketID) + 1;
    Data::SetRacketData(racket.racketID, level);
    // The new level is already stored when the racket in use is applied again.
    if (racket.racketID == Data::UseRacket()) {
        RacketData::Apply(racket);
    }
    if (level + 1 >= RacketData::MaxLevel) {
        // Never set back to false, so each later draw in the life of this manager empties the pool
        // too.
        gachaResetCheck = true;
    }
    view.getRacketNameText->SetText(engine::Format(Localization::GetText(LevelUpKey), racket.GetName()));
    // The rarity picks the star sprite, and the level sets how many stars are shown.
    Utility::SetSprite(view.levelStars, view.rarityStars.at(racket.rarity));
    Utility::ShowFirst(view.levelStars, level);
}

void GachaManager::GachaResult(int racketId) {
    // Stops at the largest int instead of overflowing.
    Data::SetGachaPlayCount(engine::SaturatingAdd(Data::GachaPlayCount(), 1));
    for (const Ref<ui::Image>& image : {view.animationRacketImage, view.resultRacketImage}) {
        // Racket ids start at 1 and the images at 0, so racket 5 takes image 4.
        RacketModelManager::Instance()->RacketImageSet(racketId - 1, image);
    }
    view.gachaPlayDiaog->Close();
    view.percentcheckDiaog->Close();
    // The handle is kept so that `GachaSkip` can stop the wait.
    resultTimer = StartRoutine(ShowResultLater(racketId));
    Log::Guarded([racketId] { SendHistory(racketId); });
    // Writes out the win, the payment and the play count now, without waiting for the animation to
    // end.
    engine::Prefs::Flush();
    // The draw has been stored by now, so the rebuilt pool reflects the new level.
    if (gachaResetCheck || Data::GachaPlayCount() == 1) {
        ResetPool();
    }
}

void GachaManager::SendHistory(int racketId) {
    // Without a player id there is nobody to file the draw under, so nothing is sent.
    if (Data::GenerateId().empty()) {
        return;
    }
    const auto& device = engine::Use<services::Device>();
    // The server counts levels from 0.
    const int racketLevel = Data::GetRacketData(racketId) - 1;
    // The request is detached, so the draw does not wait for the reply. A racket just won has a
    // stored level of 1 and is reported as level 0.
    HistoryController(Url::Main())
        .Gacha(Data::GenerateId(), racketId, racketLevel, Data::GachaPlayCount(), Data::CoinCount(),
               engine::Scene::ActiveName(), services::NameOf(device.Language()), GameControllerBase::IsDebug ? 1 : 0, 0,
               "", device.AppVersion())
        .Detach();
}

Routine GachaManager::ShowResultLater(int racketId) {
    co_await engine::Wait(DrawSeconds);
    ResultAction(racketId);
}

void GachaManager::ResultAction(int racketId) const {
    view.gachaResultDialog->Open();
    // Ends `IsPlay` and lets `GachaStart` accept the next draw.
    view.gachaAnimation.SetActive(false);
    Utility::ShowOnly(view.rarityEffects, MstData::RacketById(racketId).rarity);
    SoundManager::PlaySe(SoundName::Se::SE_Gacha_3);
    // The reference is empty outside the racket selection, where there is no list to bring up to
    // date.
    if (const Ref<RacketSelectManager> selection = view.racketSelectManager) {
        selection->RacketCountCheck();
        selection->RacketSelectSet(racketId);
        selection->TouchScrollSet(false, racketId);
    }
}

Routine GachaManager::ScrollOddsToTop() const {
    // Gives the rows that `PercentCheck` has just created a frame to settle before the bar is
    // moved to 1, its top.
    co_await engine::NextFrame();
    view.percentScrollbar->SetValue(1);
}
