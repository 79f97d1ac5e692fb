/*
 * Walks through the menus, from a first launch to a save full of big numbers, and pictures the
 * screens on the way. A route arranges the save through Data and the server through tour.http,
 * launches, and then goes on by taps that throw when a step cannot be taken. Relaunch and StayAway
 * play a player who quits or leaves and comes back. The routes count on the save, the server and
 * the clock outlasting a run, so a change made before Relaunch is met by the next one.
 */
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "menus/lottery/GachaManager.h"
#include "playtest/tour/Routes.h"

#include <algorithm>

namespace playtest {
namespace {

using Fault = support::DirectHttpClient::Fault;

constexpr double HourSeconds = 60 * 60;
constexpr double DaySeconds = 24 * HourSeconds;

// The old run quits before its successor is made. Changes to the save, server or clock that the
// new launch should meet must be made before this call.
void Relaunch(TourStage& tour) {
    tour.run->Quit();
    tour.NewRun();
    tour.Launch();
}

void StayAway(TourStage& tour, double seconds) {
    // The clock jumps while the run is paused, so the game meets the whole absence at once on its
    // return. The second at the end gives it time to react.
    tour.run->SetPaused(true);
    tour.clock.Advance(seconds);
    tour.run->SetPaused(false);
    tour.Seconds(1);
}

void OfferUpdate(TourStage& tour, bool force) {
    // Leaves exactly one rule, made if there was none, so a second call rewrites the rule of the
    // first instead of adding to it.
    tour.http.master.updates.resize(1);
    auto& rule = tour.http.master.updates.front();
    rule.store_ver = "2.0.0";
    rule.max_ver = tour.device.version;
    rule.force = force;
}

/// The first name is as wide as a name can be.
void AddRivals(TourStage& tour, std::int64_t topScore) {
    const std::array names{"卓球大好き卓球大好き卓球",
                           "Maya",
                           "ピンポン侍",
                           "Léo",
                           "TopspinTom",
                           "さくら",
                           "Guest48213",
                           "Oskar",
                           "カットマン",
                           "Ines"};
    std::int64_t score = topScore;
    for (const char* name : names) {
        tour.http.AddScore(tour.http.CreateAccount(name).generate_id, score);
        // Whole numbers, rounded down: 184 is followed by 138, 103, 77 and 57. The 60 that
        // TourServerPages gives its own player thus falls between the fourth and the fifth rival.
        score = score * 3 / 4;
    }
}

void OfferLinkOnExit() {
    ServerSave::SetServerUrlButtonUse2(1);
    ServerSave::SetServerButtonUrlString2("https://example.com/games");
    // The doubled backslash puts a backslash and an n into the title, not a line break.
    ServerSave::SetServerButtonTitleString2("ほかの\\nゲーム");
    ServerSave::SetServerButtonTitleStringEN2("More\\ngames");
}

void SetEveryRacketLevel(int level) {
    for (const RacketModelData& racket : MstData::RacketMsts()) {
        Data::SetRacketData(racket.racketID, level);
    }
}

} // namespace

void TourFirstLaunch(TourStage& tour) {
    OfferUpdate(tour, false);
    tour.Launch();
    tour.Picture("splash");
    tour.Await("UpdateTitle Dialog");
    tour.Picture("update-optional");
    tour.Click("Later");
    tour.Await("Welcome Dialog");
    tour.Picture("welcome");
    tour.Click("Skip");
    tour.Await("Lottery Dialog");
    tour.Picture("lottery-free");
    // No settling time, since the Await that follows does the waiting.
    tour.Click("Draw", 0);
    tour.Await("Prize Dialog");
    tour.Picture("lottery-first-prize");
    tour.Click("Close");
    tour.Visit("Stats", "stats-empty");
    tour.Click("Back");
    tour.Click("Ok"); // The day's bonus.
    tour.Visit("Rackets", "rackets-first");

    // The same rule, now forced. It needs a new launch to be met, and the route ends at its dialog
    // without tapping Later.
    OfferUpdate(tour, true);
    Relaunch(tour);
    tour.Await("UpdateTitle Dialog");
    tour.Picture("update-forced");
}

void TourTitle(TourStage& tour) {
    tour.GiveCoins(1280);
    Data::SetLoginCount(11);
    Data::SetContinuousLoginCount(3);
    // At 100 percent, the ad on return does not hang on chance.
    Data::SetAppOpenAdPercentage(100);
    tour.LaunchAsRegular();
    tour.Seconds(1);
    tour.Picture("title");
    tour.Visit("Training", "lesson-list");
    tour.Click("Close");
    tour.Back();
    tour.Seconds(1);
    tour.Picture("exit");
    tour.Click("No");

    // The first return only loads the ad.
    StayAway(tour, DaySeconds);
    StayAway(tour, HourSeconds);
    tour.Await("Close Ad");
    tour.Picture("ad-app-open");

    Relaunch(tour);
    tour.Await("LoginBonus Dialog");
    tour.Picture("bonus");
    tour.Visit("DoubleBonus", "bonus-video-offer");
    tour.Visit("WatchVideo", "ad-video");
    tour.Await("Earned");
    tour.Picture("ad-video-earned");
    tour.Visit("Close Ad", "bonus-doubled");
}

void TourShops(TourStage& tour) {
    tour.GiveCoins(400);
    Data::SetLifeCount(2);
    tour.LaunchAsRegular();
    // With no coin boosters left, tapping CoinBooster leads to the offer to buy some, while
    // LifeBooster can simply be chosen.
    Data::SetBoosterCoin(0);
    tour.Visit("Play", "boosters");
    tour.Visit("LifeBooster", "boosters-chosen");
    tour.Visit("CoinBooster", "boosters-buy");
    tour.Click("Cancel");
    tour.Click("Close");

    tour.Visit("Lives", "lives-buy");
    tour.Visit("Buy", "lives-bought");
    tour.Click("Ok");

    tour.Visit("Coins", "coin-shop");
    tour.Visit("Coin Pack", "store-sheet");
    tour.Visit("Buy", "purchase-done");
    tour.Click("Ok");
    // The same pack and the same button now end in a failure. The purchase that succeeds has to
    // come first, because nothing later in this route lifts the fault.
    tour.http.Fail(Fault::Refuse);
    tour.Click("Coin Pack");
    tour.Visit("Buy", "purchase-failed");
}

void TourServerPages(TourStage& tour) {
    tour.LaunchAsRegular();
    tour.Visit("Ranking", "ranking-name");
    tour.Type(tour.device.language == services::SystemLanguage::Japanese ? "はねペン" : "Quill");
    tour.Visit("DecideName", "ranking-empty");
    tour.Click("Close");

    // Rivals are added after the empty ranking has been pictured, and the relaunch then meets the
    // filled one.
    AddRivals(tour, 184);
    tour.http.AddScore(Data::GenerateId(), 60);
    Relaunch(tour);
    tour.Visit("Ranking", "ranking-daily");
    tour.Click("MonthlyRanking");
    tour.ScrollToEnd();
    tour.Picture("ranking-monthly-end");
    tour.Click("Close");

    tour.Visit("Presents", "presents");
    tour.Visit("HistoryTab", "presents-no-history");
    tour.Click("GiftTab");
    // Claiming moves the present from one tab to the other, so both tabs are pictured before and
    // after it.
    tour.Visit("Claim", "presents-empty");
    tour.Visit("HistoryTab", "presents-history");
    tour.Click("Close");

    tour.Visit("Profile", "profile");
    // Typing nothing still empties the field, because Type deletes the old text before it inserts
    // the new.
    tour.Type("");
    tour.ScrollToEnd();
    tour.Picture("profile-nameless");
}

void TourOffline(TourStage& tour) {
    // Marks the ranking as opened before. Without this the first tap on it would ask for a name,
    // as it does in TourServerPages.
    Data::SetIsOpenRanking(true);
    tour.LaunchAsRegular();
    // A request that gets no answer keeps the waiting display up for its picture. The relaunch
    // below is the way out of it.
    tour.http.Fail(Fault::Hang);
    tour.Visit("Ranking", "waiting");

    tour.http.Fail(Fault::Refuse);
    Relaunch(tour);
    tour.Visit("Ranking", "ranking-offline");
    tour.Click("Ok");
    tour.Visit("Presents", "presents-offline");
    tour.Click("Close");
    tour.Visit("Coins", "coin-shop-offline");

    // Saving is tried every ten seconds, and it takes two failures in a row.
    constexpr double SavesTwice = 25;
    // Two tries ten seconds apart can take 20 seconds, so these waits are given 25; the 10 that
    // Await allows by default would end too soon.
    tour.save.diskFull = true;
    tour.Await("SaveFailingTitle Label", 0.5, SavesTwice);
    tour.Picture("save-failing");
    // Saving has to recover, and say so, before the next trouble is set up. Otherwise the held
    // save would be met while the full disk is still being reported.
    tour.save.diskFull = false;
    tour.Await("SaveWorksAgainTitle Label", 0.5, SavesTwice);
    tour.Picture("save-works-again");
    tour.save.held = true;
    tour.Await("SaveHeld", 0.5, SavesTwice);
    tour.Picture("save-held");
    tour.save.held = false;
    tour.Await("SaveWorksAgainTitle Label", 0.5, SavesTwice);

    // A run with no server at all, as when the game's own could not start.
    tour.serverUrl.clear();
    Relaunch(tour);
    tour.Visit("Ranking", "ranking-no-server");
    tour.Click("Close");
    tour.Visit("Presents", "presents-no-server");
    tour.Click("Close");
    tour.Visit("Coins", "coin-shop-no-server");
}

void TourSettings(TourStage& tour) {
    tour.LaunchAsRegular();
    tour.Click("Settings");
    tour.Visit("Reminders", "settings");
    tour.Visit("ContactUs", "contact");
    tour.Visit("Dropdown", "contact-topics");
    tour.Click("Option");
    tour.Click("WriteMail", 0.2);
    tour.Picture("contact-refused");
    tour.Click("Close");

    tour.Visit("DeleteAccount", "delete-account");
    tour.Visit("Proceed", "delete-confirm");
    tour.Visit("Delete", "delete-requested");
    Relaunch(tour);
    tour.Await("DeletionPendingTitle Dialog");
    tour.Picture("delete-pending");
    // The clock moves before the relaunch, so the new run starts with the seven days behind it and
    // reports the deletion as done instead of pending.
    tour.clock.Advance(7 * DaySeconds);
    Relaunch(tour);
    tour.Await("AccountDeletedTitle Dialog");
    tour.Picture("delete-done");
}

void TourRackets(TourStage& tour) {
    tour.GiveCoins(1280);
    for (const int index : {1, 3, 4, 9, 15, 22, 27, 28, 30}) {
        // Spreads the levels from 1 to 7: index 27 gets 1 + 6 = 7, and index 28 gets 1. The
        // highest index, 30, needs a table of at least 31 rackets.
        Data::SetRacketData(MstData::RacketMsts()[index].racketID, 1 + index % 7);
    }
    // One of the rackets given above, so the racket in use is also an owned one.
    Data::SetUseRacket(MstData::RacketMsts()[27].racketID);
    tour.LaunchAsRegular();
    tour.Visit("Rackets", "rackets");
    tour.Visit("Grip", "grip");
    tour.Click("Close");
    tour.Click("Racket Node", 2);
    tour.Picture("rackets-locked");
    tour.Click("Ok");
    tour.Picture("rackets-masked");

    tour.Visit("Lottery", "lottery");
    tour.Visit("Odds", "lottery-odds");
    tour.Click("Close");
    tour.Visit("Draw", "lottery-draw");
    tour.Visit("Skip", "lottery-prize");

    // With one racket left to win, the draw is certain.
    const auto& rarest = *std::ranges::max_element(MstData::RacketMsts(), {}, &RacketModelData::rarity);
    // A level above MaxLevel takes a racket out of the draw, and 0 puts the rarest back in. The
    // order matters, because the sweep over all rackets would overwrite the single one.
    SetEveryRacketLevel(RacketData::MaxLevel + 1);
    Data::SetRacketData(rarest.racketID, 0);
    Relaunch(tour);
    tour.Click("Lottery");
    // Stops 0.2 seconds before the draw is over, to catch the opening and not yet the prize.
    tour.Click("Draw", GachaManager::DrawSeconds - 0.2);
    tour.Picture("lottery-opening");
    tour.Await("Prize Dialog");
    tour.Picture("lottery-rarest");
}

void TourVeteran(TourStage& tour) {
    constexpr int Many = 987654;
    const RacketModelData& longestNamed =
        *std::ranges::max_element(MstData::RacketMsts(), {}, [](const auto& row) { return row.GetName().size(); });
    SetEveryRacketLevel(RacketData::MaxLevel + 1);
    // One level below the rest, which leaves a single racket to be won. The draw near the end of
    // the route takes it, and from then on the lottery is complete and its odds are empty.
    Data::SetRacketData(longestNamed.racketID, RacketData::MaxLevel);
    Data::SetUseRacket(longestNamed.racketID);
    tour.GiveCoins(Many);
    Data::SetLifeCount(999);
    Data::SetPlayTime(Many * 10);
    Data::SetTotalPlayCount(Many / 10);
    Data::SetTotalScore(Many / 10);
    // The divisors give the four spin counts different values, 987654, 329218, 197530 and 246913,
    // so a figure in the wrong place can be told from the picture.
    Data::SetSpinDriveCount(Many);
    Data::SetSpinCutCount(Many / 3);
    Data::SetSpinCurveLeftCount(Many / 5);
    Data::SetSpinCurveRightCount(Many / 4);
    Data::SetIsOpenRanking(true);
    AddRivals(tour, Many);
    for (int id = 2; id < 9; ++id) {
        // A copy, not a reference, since push_back may move the vector's elements. The list must
        // already hold one present to copy.
        auto present = tour.http.master.presents.front();
        present.id = id;
        // Grows with the cube of the id, from 240 for id 2 to 15360 for id 8, so the counts differ
        // in width.
        present.count = id * id * id * 30;
        tour.http.master.presents.push_back(present);
    }
    tour.LaunchAsRegular();
    Data::SetBoosterLife(999);

    tour.Seconds(1);
    tour.Picture("veteran-title");
    // Set just before Back, so this exit dialog has the link that the one in TourTitle goes
    // without.
    OfferLinkOnExit();
    tour.Back();
    tour.Seconds(1);
    tour.Picture("exit-with-link");
    tour.Click("No");
    for (const auto& [button, picture] :
         {std::pair{"Play", "veteran-boosters"}, {"Ranking", "veteran-ranking"}, {"Presents", "veteran-presents"}}) {
        tour.Visit(button, picture);
        tour.Click("Close");
    }
    tour.Click("Stats", 3);
    tour.Picture("veteran-stats");
    tour.Click("Back");
    tour.Visit("Rackets", "veteran-rackets");
    tour.Click("Lottery");
    tour.Click("Draw", 0);
    tour.Await("Prize Dialog", 1.5);
    tour.Picture("veteran-prize");
    tour.Click("Close");
    tour.Visit("Lottery", "veteran-lottery-complete");
    tour.Visit("Odds", "veteran-odds-empty");
}

} // namespace playtest
