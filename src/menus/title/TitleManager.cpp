/*
 * Prepares the title screen on every visit and answers its buttons and the back key. OnStart
 * reports the profile, clears leftover match state and then branches on the account: any status
 * but Normal gets the account panel alone, while a normal one goes on to the tutorial offer, the
 * racket and the gift. The stored tutorial progress decides which offer opens.
 * UpdateDialogOpenCheck is a separate entry that OnStart does not call.
 */
#include "menus/title/TitleManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/BackKey.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/Localization.h"
#include "foundation/platform/AppCheck.h"
#include "foundation/scene/SceneChange.h"
#include "foundation/sound/SoundManager.h"
#include "match/control/PlayGameController.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "match/master/RacketModelManager.h"
#include "match/opponent/EnemyRacket.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"
#include "match/training/TutorialSelectDialog.h"
#include "menus/bonus/LoginBonusManager.h"
#include "menus/lottery/GachaManager.h"
#include "menus/racket/RacketSelectManager.h"
#include "menus/settings/DeleteAccountPanel.h"
#include "menus/settings/SettingManager.h"
#include "menus/startup/MainManager.h"
#include "monetization/ads/AdPresenter.h"
#include "services/device/Device.h"

namespace {

using Kitebase::Sound::SoundManager;
using Velloran::Api::Shared::User::AccountStatus;

/// The values of `Data::TutorialPlay`.
constexpr int TutorialAhead = 0;
constexpr int TutorialOver = 1;
/// `Data::TutorialSkip` of a player who declined the offer.
constexpr int SkippedAtOffer = 1;

constexpr std::string_view UpdateContentsKey = "531";

} // namespace

// Each visit

void TitleManager::OnStart() {
    MainManager::UpdateUserData();
    SoundManager::Volume::SetBgm(1);
    SoundManager::PlayBgm(SoundName::Bgm::BGM_Title);
    MainManager::LogScreen("Title");
    ResetMatchStatics();

    // The early return keeps the tutorial and gift dialogs from opening on top of the account
    // panel.
    if (Data::AccountStatus() != AccountStatus::Normal) {
        view.deleteAccountPanel->OpenStatus(Data::AccountStatus());
        return;
    }

    LanguageCheck();
    // A stored 0 leads to the tutorial offer and a stored 1 to the gift further down; any other
    // value opens neither.
    if (Data::TutorialPlay() == TutorialAhead) {
        OfferTutorial();
    }
    ShowRacket();
    if (Data::TutorialPlay() == TutorialOver) {
        OfferGift();
    }
}

// These values are static and outlive the scene that set them, so without the reset the last
// match's choices would still stand when the next one is set up.
void TitleManager::ResetMatchStatics() {
    *EnemyRacket::aiNumberSet = false;
    *GameControllerBase::firstChenge = false;
    *GameControllerBase::LevelSelectGame = false;
    *TutorialCheck::ServeTutorial = false;
    *PlayGameController::TableColorNumber = 0;
}

void TitleManager::OfferTutorial() {
    constexpr int UnpaidCoins = 5;
    view.tutorialDialog.SetActive(true);
    TutorialCheck::SendTutorialNumber(TutorialCheck::Progress::TutorialOffered, false, UnpaidCoins, {}, {});
}

void TitleManager::ShowRacket() {
    const RacketModelData& racket = MstData::RacketById(Data::UseRacket());
    RacketModelManager::Instance()->RacketModelSet(racket.racketModelNumber, racket.racketID, view.playerRacketModel);
    if (RacketData::PenRacketCheck(racket.racketModelNumber)) {
        // Its handle points up, so it leans the other way.
        Quat tilt = view.playerRacketModel.LocalRotation();
        // For a tilt purely about the z axis, negating z turns 30 degrees into -30. Each call
        // flips the node again, so a second call in the same visit would undo the first.
        tilt.z = -tilt.z;
        view.playerRacketModel.SetLocalRotation(tilt);
    }
}

void TitleManager::OfferGift() {
    if (Data::FirstFreeGacha() && !Data::IsOpenFreeGacha()) {
        // Marked before the gacha opens, so the free draw is offered once and later visits fall
        // through to the login bonus.
        Data::SetIsOpenFreeGacha(true);
        view.gachaManager->Open();
    } else {
        view.loginBonusManager->CheckOpen();
    }
}

void TitleManager::UpdateDialogOpenCheck() {
    const std::string running = engine::Use<services::Device>().AppVersion();
    if (Data::UpdateContentsVer().empty()) {
        // To a new player nothing is news.
        Data::SetUpdateContentsVer(running);
    } else if (AppCheck::AppDifferenceCheck(running, Data::UpdateContentsVer())) {
        // Stored before the notice is shown, so it does not come back even if the player quits
        // without closing it. With 1.2.0 stored and 1.3.0 running, the next check compares 1.3.0
        // with itself.
        Data::SetUpdateContentsVer(running);
        view.updateContentsText->SetText(
            engine::Format(Kitebase::Localization::Localization::GetText(UpdateContentsKey), running));
        view.updateContentsDialog.SetActive(true);
    }
}

// The back key

void TitleManager::OnFrame() {
    // While the gacha plays, the press is dropped before CloseDialog is reached, so the back key
    // can neither close a dialog nor bring up the exit prompt.
    if (!BackKey::Pressed() || GachaManager::IsPlay()) {
        return;
    }
    if (DialogOpenClose::CloseDialog()) {
        // Toggling lets the same key open the exit prompt and put it away again.
        view.exitDialog.SetActive(!view.exitDialog.IsActive());
    }
}

// Buttons

void TitleManager::RacketSelectButton() {
    // The return scene is set before the change starts, so it is in place by the time the racket
    // screen runs.
    RacketSelectManager::BackSceneSet(SceneName::Title);
    SceneChange::FadeCanvasGroup(SceneName::RacketSelect);
}

void TitleManager::PlayDataButton() {
    SceneChange::FadeCanvasGroup(SceneName::PlayData);
}

// The lesson number is static, so one left from an earlier lesson would otherwise still stand when
// Training opens.
void TitleManager::TutorialMove() {
    *TrainingGameController::TutorialNumber = 0;
    SceneChange::FadeCanvasGroup(SceneName::Training);
}

void TitleManager::TutorialSelectMove(int lessonNumber) {
    TutorialSelectDialog::ClickTutorial(lessonNumber);
}

// Both values are stored before the title is loaded again. The new visit runs OnStart, which now
// finds the tutorial over and goes to the gift instead of repeating the offer.
void TitleManager::ClickTutorialSkip() {
    Data::SetTutorialPlay(TutorialOver);
    Data::SetTutorialSkip(SkippedAtOffer);
    SceneChange::FadeCanvasGroup(SceneName::Title);
}

void TitleManager::LanguageChenge() {
    view.settingManager->LanguageChenge();
    LanguageCheck();
}

// Fits the logo's rectangle to the size of its current sprite, so LanguageChenge calls this only
// after the language has changed.
void TitleManager::LanguageCheck() {
    view.titleLogo->SetNativeSize();
}

// Trying the ads

void TitleManager::OpenBanner() {
    if (const auto banner = *AdPresenter::Banner) {
        banner->Show();
    }
}

void TitleManager::OpenInterstitial() {
    (*AdPresenter::InterstitialResult)->Show([] { Log::Info("Finish Interstitial"); });
}

void TitleManager::OpenRewardMovie() {
    (*AdPresenter::Reward)
        ->Show([] { Log::Info("Close Reward"); }, [] { Log::Info("Complete Reward"); },
               [] { Log::Info("Failed Reward"); });
}
