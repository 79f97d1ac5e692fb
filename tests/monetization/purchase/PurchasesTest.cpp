/*
 * Plays coin purchases through the shop's dialogs, with a test store, a test server and a save
 * that can each be made to fail. A purchase runs from the tap on a pack through the store's
 * payment sheet to the server's check, then the coins are credited and saved, and last the store's
 * transaction is confirmed. The transaction stays open until then, so that an interrupted purchase
 * can be taken up by a later tap. The cases break this chain at its different points and check
 * that the coins arrive exactly once, or not at all when the purchase is rejected.
 */
#include "engine/assets/Settings.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "match/dialog/ContinueDialog.h"
#include "monetization/purchase/PurchaseDialog.h"
#include "monetization/purchase/PurchaseManager.h"
#include "scenes/kit/Screen.h"
#include "scenes/shop/CoinShop.h"
#include "server/wire/records/purchase/ApplyPurchaseProductStatusMpo.h"
#include "server/wire/records/purchase/ProductsMpo.h"
#include "support/EventLines.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using Kitebase::Api::Shared::Purchase::ApplyPurchaseProductStatusMpo;
using services::PurchaseFailureReason;
using testing::HasSubstr;
using Fault = support::DirectHttpClient::Fault;

constexpr const char* List = "Purchase/GetProductList";
constexpr const char* Apply = "Purchase/ApplyPurchaseProduct";
// Names of dialog nodes, which Outcome both looks for and returns.
constexpr const char* Shop = "CoinShop Dialog";
constexpr const char* Granted = "PurchaseDoneTitle Dialog";
constexpr const char* Failed = "PurchaseFailedTitle Dialog";
constexpr const char* NoConnection = "ConnectionErrorTitle Dialog";
constexpr const char* Offline = "ShopOfflineTitle Dialog";
/// The coins of the last pack, which is the one that a click finds.
constexpr int Pack = 7000;

class Purchases : public support::SceneFixture {
protected:
    // An account must exist on the server and in the local data, because the shop refuses to open
    // the payment sheet without one.
    void SetUp() override {
        SceneFixture::SetUp();
        const auto account = http.CreateAccount();
        Data::RegisterUser(account.generate_id, account.public_id);
    }

    void EnterShopScene() {
        Enter(SceneName::Title, [](Node scene) {
            scenes::widgets::Screen(scene);
            scenes::BuildCoinShop(scene);
        });
    }

    /// Kills the game, and opens the shop in a new run in which everything works.
    void Restart() {
        // The new run comes first, so the faults that a test has set are still in force at the
        // moment the old run ends. The repairs must be done before the shop opens, since opening
        // it asks the server.
        NewRun();
        http.Heal();
        save.diskFull = false;
        EnterShopScene();
        PurchaseDialog::Open();
        ASSERT_EQ(Outcome(), Shop);
    }

    // Returns once the payment is confirmed on the sheet. The server's check is still under way,
    // so callers wait with Outcome or Seconds before they look at the coins.
    void Pay() {
        Click("Coin Pack");
        Click("Buy");
    }

    /// Taps the pack again, but does not pay a second time.
    void TapAgain() {
        Click("Coin Pack");
        Frames(2);
        // The sheet opens only if no earlier payment was taken up by the tap. Cancelling it keeps
        // this helper from adding coins of its own.
        if (Store().IsWaitingForPlayer()) {
            Click("Cancel");
        }
        Outcome();
    }

    /// Waits out the loading overlay, and gives the name of the dialog on top. A notice is dismissed.
    std::string Outcome() {
        if (!Until([] { return !CommunicationPanel::IsLoading(); }, 120)) {
            return "still loading";
        }
        // The notices are looked for before the shop, because the shop stays visible beneath them.
        // Each call dismisses one notice, so a second call can report the shop below. The pause
        // lets the closing dialog disappear before the next search.
        for (const char* notice : {NoConnection, Offline, Failed, Granted}) {
            if (FindVisible(notice)) {
                Click("Ok");
                Seconds(0.4);
                return notice;
            }
        }
        return FindVisible(Shop) ? Shop : "";
    }

    // Reads the save and not the running game, so it shows what would survive a kill. A count that
    // was never saved is 0.
    int SavedCoins() const {
        const auto found = save.saved.find(Data::CoinCountSave);
        return found == save.saved.end() ? 0 : std::get<int>(found->second);
    }

    // A purchase is settled when the game, the save and the store agree: the same coins in memory
    // and on disk, and no transaction left to take up.
    void ExpectSettled(int coins) {
        EXPECT_EQ(Data::CoinCount(), coins);
        EXPECT_EQ(SavedCoins(), coins);
        EXPECT_TRUE(Store().OpenTransactions().empty());
    }

    services::TestStore& Store() { return assembly->store; }
};

TEST_F(Purchases, SellsAPackFromTheTitleAndReportsIt) {
    engine::Settings("Analytics").Override("web.host", std::string("stats.test"));
    http.Answer({.status = 200}, "/collect");
    LaunchAsRegular();
    Click("Coins");
    Pay();
    // Copied right after paying, because the transaction leaves the open list once it is
    // confirmed, and its receipt and id are needed further down.
    const services::StoreProduct paid = Store().OpenTransactions().at(0);
    // Outcome would dismiss the dialog, so its words are read before that is called.
    ASSERT_TRUE(Until([] { return static_cast<bool>(FindVisible(Granted)); }));
    EXPECT_EQ(Words("Granted"), "7000 coins");
    EXPECT_EQ(Outcome(), Granted);
    ExpectSettled(Pack);

    const auto& apply = http.Last(Apply);
    EXPECT_EQ(apply.Field("receipt"), paid.receipt);
    EXPECT_EQ(apply.Field("language"), "English");
    EXPECT_EQ(apply.Field("model") + "|" + apply.Field("os"), "Test Phone|Test OS 1");
    EXPECT_EQ(http.Count("History/GetCoin"), 1);
    EXPECT_EQ(http.Last("History/GetCoin").Field("get_num"), "7000");
    const auto& hit = http.Last("/collect");
    EXPECT_EQ(hit.Field("pr4id") + "|" + hit.Field("pr4pr") + "|" + hit.Field("pr4qt"), "coins_7000|7.99|7000");
    std::string events;
    // JSON lines hold no NUL character, so this delimiter makes getline read the whole file at
    // once.
    std::getline(std::ifstream(assembly->eventFile.Path()), events, '\0');
    EXPECT_THAT(events, HasSubstr(R"("revenue":7.99,"currency":"USD","transactionId":")" + paid.transactionID));
    EXPECT_EQ(log.Count("transaction_id"), 0) << "a receipt was logged";
    EXPECT_EQ(log.Count(Data::GenerateId()), 0) << "the private id was logged";

    Pay();
    EXPECT_EQ(Outcome(), Granted);
    ExpectSettled(2 * Pack);
}

TEST_F(Purchases, WithoutAWebHostTheTitleAndASaleAreWrittenAsHits) {
    LaunchAsRegular();
    Click("Coins");
    Pay();
    const std::string paid = Store().OpenTransactions().at(0).transactionID;
    EXPECT_EQ(Outcome(), Granted);
    EXPECT_EQ(http.Count("/collect"), 0);

    std::vector<nlohmann::json> forms;
    for (const std::string& hit : support::EventLines(assembly->eventFile, "webAnalytics")) {
        forms.push_back(nlohmann::json::parse("{" + hit + "}").at("form"));
    }
    // Gives the first hit of a type, or an empty object, on which value() falls back to its
    // default instead of throwing.
    const auto sent = [&forms](const char* type) {
        const auto found = std::ranges::find(forms, type, [](const nlohmann::json& form) { return form.at("t"); });
        return found == forms.end() ? nlohmann::json::object() : *found;
    };
    EXPECT_EQ(sent("screenview").value("cd", ""), "Title");
    EXPECT_EQ(sent("screenview").value("cid", ""), Data::PublicId());
    const nlohmann::json sale = sent("transaction");
    ASSERT_FALSE(sale.empty());
    EXPECT_EQ(sale.value("pr4id", "") + "|" + sale.value("pr4pr", "") + "|" + sale.value("pr4qt", ""),
              "coins_7000|7.99|7000");
    EXPECT_EQ(sale.value("ti", "") + "|" + sale.value("cu", ""), paid + "|USD");
}

TEST_F(Purchases, APurchaseTakenUpAgainIsReportedOnce) {
    // Both faults leave the transaction open, but at different points: with the first the coins
    // are saved and only the store's confirmation is missing, with the second the save itself
    // fails.
    const std::vector<std::pair<const char*, Action>> cases{
        {"confirmation lost", [&] { Store().faults.losesConfirmations = true; }},
        {"not saved", [&] { save.diskFull = true; }},
    };
    int coins = 0;
    for (const auto& [name, breakIt] : cases) {
        SCOPED_TRACE(name);
        NewRun();
        engine::Settings("Analytics").Override("web.host", std::string("stats.test"));
        http.Answer({.status = 200}, "/collect");
        LaunchAsRegular();
        Click("Coins");
        breakIt();
        Pay();
        Outcome();
        const std::string paid = Store().OpenTransactions().at(0).transactionID;
        Store().faults = {};
        save.diskFull = false;
        // This tap takes up the same transaction in the same run. The purchase thus passes through
        // the granting code twice, yet its id may appear in just one web hit and one attribution
        // event.
        Click("Coin Pack");
        EXPECT_EQ(Outcome(), Granted);
        ExpectSettled(coins += Pack);

        EXPECT_EQ(std::ranges::count_if(http.requests,
                                        [&](const auto& request) {
                                            return request.url.ends_with("/collect") &&
                                                   request.Field("t") == "transaction" && request.Field("ti") == paid;
                                        }),
                  1);
        EXPECT_EQ(
            std::ranges::count_if(support::EventLines(assembly->eventFile, "attribution"),
                                  [&](const std::string& event) { return event.find(paid) != std::string::npos; }),
            1);
    }
}

TEST_F(Purchases, AShortPurseInAMatchLeadsThroughTheShopAndBackToTheOffer) {
    LaunchAsRegular(SceneName::Game);
    bool continued = false;
    engine::Scene::Find<ContinueDialog>()->Open([&] { continued = true; }, {});
    // The purse is empty, so the first click leads to the shop. After the pack is bought and the
    // shop left, the second click pays 50 coins for the offer: 7000 - 50 = 6950.
    Click("Continue");
    Pay();
    EXPECT_EQ(Outcome(), Granted);
    Back();
    Click("Continue");
    EXPECT_TRUE(continued);
    EXPECT_EQ(Data::CoinCount(), Pack - 50);
}

TEST_F(Purchases, ListsWhatBothServerAndStoreOfferAndAsksOnlyOnce) {
    // The third pack, of 3000 coins, gets an id that the store does not know, so it must be
    // missing from the rows. This has to happen before Restart, which fetches the list.
    http.master.products.at(2).product_id = "coins_unknown_to_the_store";
    Restart();
    EXPECT_EQ(Words("List"), "500 coins|$0.99|1200 coins|Good value|$1.99|7000 coins|Best value|$7.99");
    EXPECT_FALSE(FindVisible("Description", FindVisible("Coin Pack").Parent().Children()[1]));

    Click("Close");
    Seconds(0.5);
    // The texts change with the language, although the list is not fetched again: the count of
    // requests stays at 1.
    Data::SetLanguage(Language::Japanese);
    Kitebase::Localization::Localization::Initialize(Language::Japanese);
    PurchaseDialog::Open();
    EXPECT_EQ(Outcome(), Shop);
    EXPECT_EQ(Words("Coin Pack"), "コイン7000枚|いちばんお得|$7.99");
    EXPECT_EQ(http.Count(List), 1);

    // The new scene has no shop, so Open shows neither the dialog nor a notice.
    engine::Scene::Load("PlayData");
    Frames(2);
    PurchaseDialog::Open();
    EXPECT_EQ(Outcome(), "");
}

TEST_F(Purchases, AFailedOpeningShowsTheErrorAndTheNextOneStartsOver) {
    struct Case {
        const char* name;
        Action breakIt;
        int listCalls;
    };
    // Two different answers: a record without any product list, and one whose list is there but
    // has no entries. Both count as a failed opening.
    Velloran::Api::Shared::Purchase::ProductsMpo listless;
    listless.baseParam.emplace();
    auto empty = listless;
    empty.products.emplace();
    const services::StoreFailure closed = services::StoreFailure::Unreachable;
    const std::vector<Case> cases{
        {"no server", [&] { http.Fail(Fault::Refuse); }, 1},
        {"no list", [&] { http.AnswerRecord(listless, List); }, 1},
        {"empty list", [&] { http.AnswerRecord(empty, List); }, 1},
        {"store fails", [&] { Store().faults = {.initialization = closed}; }, 2},
        {"store fails with a message", [&] { Store().faults = {.initialization = closed, .detailed = true}; }, 2},
        {"store silent", [&] { Store().faults = {.silent = true}; }, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        NewRun();
        EnterShopScene();
        // Drops the requests of the start, so that listCalls counts those of this one opening. A
        // failing server is asked once, a failing store leads to a second request for the list.
        http.requests.clear();
        each.breakIt();
        PurchaseDialog::Open();
        EXPECT_EQ(Outcome(), NoConnection);
        EXPECT_FALSE(FindVisible(Shop));
        EXPECT_EQ(http.Count(List), each.listCalls);

        // Repaired without a new run: the failure must not be remembered by the game that saw it.
        http.Heal();
        Store().faults = {};
        PurchaseDialog::Open();
        EXPECT_EQ(Outcome(), Shop);
    }
}

TEST_F(Purchases, WithoutTheGamesOwnServerTheShopSaysThatItCouldNotStart) {
    // Cleared before the new run begins, so that the shop starts up without an address. The player
    // sees the offline notice, not the connection error.
    serverUrl.clear();
    NewRun();
    EnterShopScene();
    PurchaseDialog::Open();
    EXPECT_EQ(Outcome(), Offline);
    EXPECT_FALSE(FindVisible(Shop));
}

TEST_F(Purchases, AListActionThatThrowsDoesNotBlockTheShop) {
    Restart();
    PurchaseManager::GetProductList([](const auto&) { throw engine::Failure("no room for the rows"); }, {});
    PurchaseDialog::Open();
    EXPECT_EQ(Outcome(), Shop);
}

TEST_F(Purchases, KilledAtAnyMomentTheCoinsArriveExactlyOnce) {
    struct Case {
        const char* step;
        Action arrange;
        double secondsAfterPaying;
        // Coins that this round has saved by then, on top of those of the earlier rounds.
        int savedAtTheKill;
    };
    // The rows follow the chain: killed right after paying, while the server hangs, after it has
    // applied the purchase but its reply is lost, after a failed save, after a save that the store
    // was not told of, and after everything is done. Only the last two have the coins on disk.
    const std::vector<Case> cases{
        {"paid", [] {}, 0, 0},
        {"sent", [&] { http.Fail(Fault::Hang, Apply); }, 1, 0},
        {"verified", [&] { http.Fail(Fault::LoseReply, Apply); }, 1, 0},
        {"credited", [&] { save.diskFull = true; }, 1, 0},
        {"saved", [&] { Store().faults.losesConfirmations = true; }, 1, Pack},
        {"confirmed", [] {}, 1, Pack},
    };
    int coins = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.step);
        Restart();
        each.arrange();
        Pay();
        Seconds(each.secondsAfterPaying);
        ASSERT_EQ(SavedCoins(), coins + each.savedAtTheKill);

        const int sent = http.Count(Apply);
        Restart();
        Seconds(1);
        EXPECT_EQ(http.Count(Apply), sent) << "nothing is sent until a pack is tapped";
        // In the first four rows this tap brings the coins. In "saved" it may only close the
        // transaction, and in "confirmed" nothing is open, so the sheet appears and is cancelled.
        // The second tap must change nothing in any row.
        TapAgain();
        ExpectSettled(coins += Pack);
        TapAgain();
        ExpectSettled(coins);
    }
}

TEST_F(Purchases, AFailingServerOrDiskLeavesThePurchaseForTheNextTap) {
    const std::vector<std::pair<const char*, Action>> cases{
        {"refused", [&] { http.Fail(Fault::Refuse); }},          {"timed out", [&] { http.Fail(Fault::Hang); }},
        {"rubbish", [&] { http.Fail(Fault::Rubbish); }},         {"reply lost", [&] { http.Fail(Fault::LoseReply); }},
        {"no record", [&] { http.AnswerBytes("\xC0", Apply); }}, {"disk full", [&] { save.diskFull = true; }},
    };
    int coins = 0;
    for (const bool restart : {false, true}) {
        for (const auto& [name, breakIt] : cases) {
            SCOPED_TRACE(engine::Format("{0}, restart: {1}", name, restart));
            Restart();
            breakIt();
            Pay();
            EXPECT_EQ(Outcome(), Failed);
            // A tap while the fault lasts takes up the same payment and fails again. The single
            // open transaction shows that the player was not charged twice.
            Click("Coin Pack");
            EXPECT_EQ(Outcome(), Failed);
            EXPECT_EQ(SavedCoins(), coins);
            EXPECT_EQ(Store().OpenTransactions().size(), 1U);

            http.Heal();
            save.diskFull = false;
            if (restart) {
                Restart();
            }
            Click("Coin Pack");
            EXPECT_EQ(Outcome(), Granted);
            ExpectSettled(coins += Pack);
        }
    }
}

TEST_F(Purchases, AFailedAttemptGrantsNothingAndKeepsAnEarlierPayment) {
    Restart();
    http.Fail(Fault::Refuse);
    Pay();
    ASSERT_EQ(Outcome(), Failed);
    http.Heal();

    // An earlier payment is still open here. Each of these failures must leave it untouched, with
    // no coins granted and no second transaction added.
    std::vector<services::TestStore::Faults> cases{{.silent = true}, {.noReceipt = true}};
    for (const int reason : {0, 2, 3, 4, 5, 7, 99}) {
        cases.push_back({.purchase = static_cast<PurchaseFailureReason>(reason), .detailed = reason % 2 == 0});
    }
    for (const auto& faults : cases) {
        SCOPED_TRACE(&faults - cases.data());
        Store().faults = faults;
        Click("Coin Pack");
        EXPECT_EQ(Outcome(), Failed);
        EXPECT_EQ(Data::CoinCount(), 0);
        ASSERT_EQ(Store().OpenTransactions().size(), 1U);
    }
    EXPECT_EQ(log.Count("OnPurchaseFailed, Product:coins_7000, PurchaseFailureReason:PaymentDeclined"), 1);

    // This reason is the exception among the failures: it tells the game that a payment is already
    // open, so the earlier one is taken up and granted.
    Store().faults = {.purchase = PurchaseFailureReason::ExistingPurchasePending};
    Click("Coin Pack");
    EXPECT_EQ(Outcome(), Granted);
    ExpectSettled(Pack);
}

TEST_F(Purchases, TheSheetWaitsForThePlayerAndTheBackKeyCancelsOnlyIt) {
    LaunchAsRegular();
    Click("Coins");
    Click("Coin Pack");
    // The sheet is open for twice the store's time limit without an error, so the limit does not
    // run while the player decides.
    Seconds(2 * PurchaseManager::StoreTimeoutSeconds);
    EXPECT_FALSE(FindVisible(Failed));
    Back();
    EXPECT_EQ(Outcome(), Failed);
    EXPECT_EQ(Outcome(), Shop);
    EXPECT_EQ(http.Count(Apply), 0);
    ExpectSettled(0);
}

TEST_F(Purchases, APurchaseThatTheServerRejectsIsClosedWithoutCoins) {
    Restart();
    // A rejection differs from a failing server: the transaction is closed, and later taps do not
    // take it up again.
    http.AnswerRecord(ApplyPurchaseProductStatusMpo{}, Apply);
    Pay();
    EXPECT_EQ(Outcome(), Failed);
    ExpectSettled(0);
}

TEST_F(Purchases, NobodyPaysWithoutAnAccount) {
    Data::RegisterUser("", "");
    Restart();
    Click("Coin Pack");
    Frames(2);
    ASSERT_FALSE(Store().IsWaitingForPlayer());
    EXPECT_EQ(Outcome(), Failed);
}

TEST_F(Purchases, TheCoinsArriveAfterTheSceneHasGone) {
    Restart();
    // The reply takes a second, so it comes when the shop's scene is already gone. The crediting
    // must not depend on anything in that scene.
    http.latencySeconds = 1;
    Pay();
    engine::Scene::Load("PlayData");
    Seconds(2);
    ExpectSettled(Pack);
}

TEST_F(Purchases, APackThatLeftTheListStaysPendingUntilTheServerNamesItsVolume) {
    Restart();
    http.Fail(Fault::Refuse);
    Pay();
    const auto dropped = http.master.products.back();
    http.master.products.pop_back();
    // With the pack of 7000 gone from the server's list, this is the last pack and the one that
    // Pay buys.
    constexpr int NextPack = 3000;

    Restart();
    Pay();
    EXPECT_EQ(Outcome(), Granted) << "the server knows nothing of the old pack";
    http.AnswerRecord(ApplyPurchaseProductStatusMpo{.IsProcessPurchaseResult = true}, Apply);
    Pay();
    EXPECT_EQ(Outcome(), Granted) << "the server applies the old pack, but names no volume";
    EXPECT_EQ(Data::CoinCount(), 2 * NextPack);
    ASSERT_EQ(Store().OpenTransactions().size(), 1U);

    http.Heal();
    http.master.products.push_back(dropped);
    // The shop still shows the list that it fetched before, so this buys 3000 again, and the old
    // payment now arrives too: 3 * 3000 + 7000 = 16000.
    Pay();
    EXPECT_EQ(Outcome(), Granted);
    ExpectSettled(3 * NextPack + Pack);
}

TEST_F(Purchases, APaidPackThatTheStoreNoLongerOffersArrivesWithTheNextPayment) {
    Restart();
    http.Fail(Fault::Refuse);
    Pay();

    NewRun();
    http.Heal();
    // Set between the new run and the opening of the shop, which is why Restart is not used. Index
    // 3 is the pack of 7000; the server still lists it, so its volume is known when the old
    // payment is applied.
    engine::Settings("Store").Override("products.3.id", std::string("withdrawn"));
    EnterShopScene();
    PurchaseDialog::Open();
    Pay();
    EXPECT_EQ(Outcome(), Granted);
    ExpectSettled(Pack + 3000);
}

TEST_F(Purchases, AStoreThatCannotKeepItsTransactionsDoesNotOpen) {
    // A folder in the place of the database file keeps the store from opening it.
    std::filesystem::create_directory(dataFolder.PathOf("test-store.db"));
    EnterShopScene();
    PurchaseDialog::Open();
    EXPECT_EQ(Outcome(), NoConnection);
}

} // namespace
