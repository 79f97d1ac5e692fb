/*
 * Pays a daily coin bonus from a fixed cycle of seven and lets a video pay the same amount again.
 * CheckOpen compares server dates and calls Login, which pays, records the day, fills the dialog
 * and the row of icons, and saves. The amount left in lastGetCoinNum is the claim that GetItem
 * later takes and clears. The order inside Login matters, because the stored login count picks the
 * bonus before it is raised and gives the displayed total afterwards.
 */
#include "menus/bonus/LoginBonusManager.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/localization/Localization.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/utility/Utility.h"
#include "menus/bonus/LoginBonusIcon.h"
#include "monetization/ads/AdPresenter.h"
#include "server/Url.h"
#include "server/api/HistoryController.h"
#include "services/device/Device.h"

using Kitebase::Localization::Localization;
using Kitebase::Sound::SoundManager;
using Kitebase::Utility::TimeManager;
using Velloran::Api::Shared::History::GetCoinType;
using Velloran::Api::Shared::History::VideoType;

namespace {

constexpr auto Coins = LoginBonusManager::GiftType::Diamond1;
constexpr std::array<LoginBonusManager::DLB, 7> Cycle{
    {{Coins, 20}, {Coins, 20}, {Coins, 30}, {Coins, 20}, {Coins, 20}, {Coins, 30}, {Coins, 50}}};

constexpr std::string_view TotalKey = "161";
constexpr std::string_view DayKey = "708";
constexpr float StampDelay = 0.3F;

void RecordLogin() {
    const engine::DateTime now = TimeManager::GetServerDateTime();
    // Compares dates, not hours. With the 10th stored, a login on the 11th extends the run, and
    // one on the 12th restarts it at 1.
    const bool unbroken = now.Date() <= Data::LoginBonusDateTime().Date().AddDays(1);
    Data::SetLoginCount(engine::SaturatingAdd(Data::LoginCount(), 1));
    Data::SetContinuousLoginCount(unbroken ? engine::SaturatingAdd(Data::ContinuousLoginCount(), 1) : 1);
    // Written last, since the comparison above needs the previous date. CheckOpen then stays quiet
    // until the server's date passes this one.
    Data::SetLoginBonusDateTime(now);
}

void PostVideoHistory() {
    Log::Guarded([] {
        HistoryController(Url::Main())
            .Video(Data::GenerateId(), VideoType::LoginBonusVideo, engine::Use<services::Device>().AppVersion())
            .Detach();
    });
}

} // namespace

void LoginBonusManager::CheckOpen() {
    if (TimeManager::IsInitialized() && TimeManager::GetServerDateTime().Date() > Data::LoginBonusDateTime().Date()) {
        Login();
    }
}

void LoginBonusManager::Login() {
    // Switched off here and on again in ShowBonus, so a dialog that is already open is enabled
    // anew.
    view.loginBonusDialog.SetActive(false);
    // Read before RecordLogin raises the count: 9 earlier logins give 9 % 7 = 2, the third entry,
    // worth 30 coins.
    const std::size_t today = static_cast<std::size_t>(Data::LoginCount()) % Cycle.size();
    const DLB& bonus = Cycle.at(today);
    *lastGetCoinNum = bonus.amount;
    if (bonus.giftType == Coins) {
        Data::GetCoin(bonus.amount, GetCoinType::LoginBonus, Data::LoginCount());
    }
    // Follows the payment, whose history entry carries the count before this login, and precedes
    // ShowBonus, whose total includes it.
    RecordLogin();

    ShowBonus(bonus);
    Log::Info("<color=#e0ffff>【ログインボーナス】コインを{0}個入手</color>", bonus.amount);
    ShowIcons(today);
    StampToday().Detach();
    engine::Prefs::Flush();
}

void LoginBonusManager::VideoShow() {
    if (const Ref<AdReward> spot = *AdPresenter::Reward) {
        // Muted before the ad starts; VideoCloseAction, handed over in the next call, undoes it.
        SoundMuteSet();
        spot->Show(VideoCloseAction, [manager = Ref<LoginBonusManager>(this)] { GetItem(manager); });
    }
}

void LoginBonusManager::SoundMuteSet() {
    SoundManager::MuteForAd();
}

void LoginBonusManager::GetItem(Ref<LoginBonusManager> manager) {
    // Reads and clears the claim in one step, so a second call for the same bonus finds 0 and
    // leaves without paying or posting history.
    const int coins = std::exchange(*lastGetCoinNum, 0);
    if (coins == 0) {
        return;
    }
    Data::GetCoin(coins, GetCoinType::LoginBonusVideo, Data::LoginCount());
    engine::Prefs::Flush();
    if (manager) {
        manager->view.hintAdMobDialog.SetActive(false);
        manager->view.loginBonusDialog.SetActive(false);
        manager->view.rewardGetDialog.SetActive(true);
    }
    PostVideoHistory();
}

void LoginBonusManager::VideoCloseAction() {
    SoundManager::RestoreMutes();
}

Sprite LoginBonusManager::SpriteOf(const DLB& bonus) const {
    // The list needs one sprite for each gift type, as at() throws when the index is out of range.
    return view.giftSpriteList.at(static_cast<std::size_t>(bonus.giftType));
}

void LoginBonusManager::ShowBonus(const DLB& bonus) const {
    view.coinGetImage->SetSprite(SpriteOf(bonus));
    for (const Ref<ui::Text> label : {view.coinGetNumText, view.coinGetNumAddText, view.coinGetNumVideoText}) {
        label->SetText(engine::Format("×{0}", bonus.amount));
    }
    view.totalText->SetText(engine::Format(Localization::GetText(TotalKey), Data::LoginCount()));
    view.loginBonusDialog.SetActive(true);
}

void LoginBonusManager::CreateIcons() {
    loginBonusIconArray = Utility::Clone(view.loginBonusIconOriginal, static_cast<int>(Cycle.size()));
    for (std::size_t day = 0; day < Cycle.size(); ++day) {
        const DLB& bonus = Cycle.at(day);
        loginBonusIconArray[day]->Fill(engine::Format(Localization::GetText(DayKey), day + 1), SpriteOf(bonus),
                                       bonus.amount);
    }
}

void LoginBonusManager::ShowIcons(std::size_t today) {
    // The clones are made at the first showing and reused by later ones.
    if (loginBonusIconArray.empty()) {
        CreateIcons();
    }
    for (std::size_t day = 0; day < loginBonusIconArray.size(); ++day) {
        // Today still appears as waiting, although it is already paid, until StampToday changes
        // it. With today = 2, days 0 and 1 are received and days 2 to 6 waiting; with today = 0
        // the whole row starts over.
        loginBonusIconArray[day]->Show(day < today ? LoginBonusIcon::Look::Received : LoginBonusIcon::Look::Waiting);
    }
    nowIcon = loginBonusIconArray.at(today);
}

// Login detaches this task, and it reads nowIcon only after the delay, so ShowIcons has to set
// that first.
Task<> LoginBonusManager::StampToday() {
    co_await engine::Wait(StampDelay);
    nowIcon->Show(LoginBonusIcon::Look::JustReceived);
}
