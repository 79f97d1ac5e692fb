// The controllers against the local server, over a real socket.

#include "engine/core/Strings.h"
#include "engine/net/CurlHttpClient.h"
#include "foundation/time/TimeManager.h"
#include "localserver/LocalServer.h"
#include "server/api/HistoryController.h"
#include "server/api/MainController.h"
#include "server/api/PresentController.h"
#include "server/api/PurchaseController.h"
#include "server/api/RankingController.h"
#include "support/GameStage.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

namespace {

using engine::HttpRequest;
using localserver::LocalServer;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps a copy of the latest request and passes the request on to curl, so a test can check what
// was asked for while the exchange itself stays real.
class TappedClient final : public engine::HttpClient {
public:
    bool IsNetworkReachable() const override { return true; }

    Task<engine::HttpResponse> Post(HttpRequest request) override {
        // The copy has to be taken before the move on the next line empties the request.
        last = request;
        return curl.Post(std::move(request));
    }

    engine::CurlHttpClient curl{"http://127.0.0.1"};
    HttpRequest last;
};

class Endpoints : public support::GameTest {
protected:
    // The stage equips itself first, so the client provided last is this one, which reaches the
    // real server.
    void Equip() override {
        GameStage::Equip();
        engine::Provide<engine::HttpClient>(client);
    }

    // Plays frames until the task is done or 30 seconds of real time have passed. The frames are
    // zero long because the socket needs real time, not game time, and the game's clock stays put.
    // A failure inside the task is thrown again by TakeResult, which the tests of refusals rely
    // on.
    template <class T>
    T Finish(Task<T> task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
            run->Frame(0);
        }
        return task.TakeResult();
    }

    /// Checks what went over the wire, where ID stands for the account's id, and gives the reply.
    template <class T>
    T Expect(Task<T> task, const std::string& endpoint, int timeout, std::string_view body) {
        // The request is checked before any frame is played, so a controller has to post as soon
        // as it is called and not when its task is first resumed.
        EXPECT_EQ(client.last.url, url + "/Android/" + endpoint);
        EXPECT_EQ(client.last.timeoutSeconds, timeout) << endpoint;
        // The search is for capital letters, so the key generate_id is left alone. An expected
        // body must not hold "ID" anywhere else.
        EXPECT_EQ(client.last.body, engine::ReplaceAll(body, "ID", id));
        return Finish(task);
    }

    // Sets the id that later calls to Expect put in place of ID, so it comes first in a test that
    // needs an account.
    void Register() {
        const auto reply = Expect(MainController(url).Register("English", "1.1.0", "m", 3), "Main/Register", 10,
                                  "language=English&app_ver=1.1.0&model=m&legal_ver=3");
        id = reply->userMpo->generate_id;
    }

    TappedClient client;
    // Declared before the server, which takes it in its constructor, and so also destroyed after
    // it.
    engine::VirtualClock serverClock;
    // Optional so that a test can stop the server and start another on the same folder.
    std::optional<LocalServer> server{std::in_place, LocalServer::Options{.dataFolder = dataFolder.PathOf("new")},
                                      serverClock};
    // Read once from the first server. It does not follow a server that is put in its place later.
    std::string url = server->Url();
    std::string id;
};

// The calls build on each other: the update is read back by the login, the finished game by the
// ranking, and the accepted present by the history. Changing their order changes what the later
// ones return. The numbers within a call mostly differ, so swapped arguments show up in the body.
TEST_F(Endpoints, EachMakesItsRoundTrip) {
    serverClock.Advance(5'000);
    Register();
    // The two times can be equal to the tick because Finish plays frames of no length, so the
    // game's copy of the server time has not moved on.
    EXPECT_EQ(Kitebase::Utility::TimeManager::GetServerDateTime(), serverClock.UtcNow());

    MainController main(url);
    Expect(main.UpdateUser(id, "A & B", 1, 2, 3, 4, 5), "Main/UpdateUser", 30,
           "generate_id=ID&name=A%20%26%20B&coin=1&racket=2&login_count=3&tutorial=4&tutorial_skip=5");
    const auto login = Expect(main.Login(id, "English", "1.1.0", "m", 3), "Main/Login", 10,
                              "generate_id=ID&language=English&app_ver=1.1.0&model=m&legal_ver=3");
    EXPECT_EQ(login->userMpo->name, "A & B");
    EXPECT_EQ(login->masterMpo->generalMpoes->size(), 5);

    HistoryController history(url);
    // The score is above 2,147,483,647, the largest 32-bit int, so it only survives the form, the
    // server and the ranking below if each step keeps 64 bits.
    Expect(history.FinishGame(id, 1, 0, 5'000'000'000, 2, 3, 4, 5, 6, 7, "v"), "History/FinishGame", 30,
           "generate_id=ID&player_racket=1&result=0&score=5000000000&continue_count=2&booster_1=3&booster_2=4"
           "&booster_3=5&time=6&play_count=7&app_ver=v");
    Expect(history.Gacha(id, 1, 2, 3, 4, "s", "l", 5, 6, "t", "v"), "History/Gacha", 30,
           "generate_id=ID&racket_id=1&racket_level=2&gacha_count=3&rest_num=4&scene_name=s&language=l&debug=5"
           "&sub_int=6&sub_string=t&app_ver=v");
    Expect(history.GetCoin(id, "n", 1, 2, 3, 4, 5, "t", "v"), "History/GetCoin", 30,
           "generate_id=ID&type_name=n&type_id=1&get_num=2&rest_num=3&debug=4&sub_int=5&sub_string=t&app_ver=v");
    // An empty text is still sent, as a key with nothing after the equals sign.
    Expect(history.UseCoin(id, "n", 1, 2, 3, 4, 5, "", "v"), "History/UseCoin", 30,
           "generate_id=ID&type_name=n&type_id=1&use_num=2&rest_num=3&debug=4&sub_int=5&sub_string=&app_ver=v");
    Expect(history.Video(id, Velloran::Api::Shared::History::VideoType::LoginBonusVideo, "v"), "History/Video", 30,
           "generate_id=ID&type_name=" + engine::PercentEncode("ログインボーナス2倍") + "&type_id=1&app_ver=v");
    // This form is put together by hand and posted without a controller. The test waits for the
    // reply but does not look into it.
    const engine::FormFields referrer{{"generate_id", id},
                                      {"referrer", "a=b"},
                                      {"click_datetime", "1970/01/01 0:00:00"},
                                      {"install_begin_datetime", "1970/01/01 0:00:01"}};
    Finish(client.Post(HttpRequest::Form(url + "/Android/InstallReferrer/InsertInstallReferrerHistory", referrer, 30)));

    const auto ranking =
        Expect(RankingController(url).GetRanking(id, "v"), "Ranking/GetRanking", 10, "generate_id=ID&app_ver=v");
    EXPECT_EQ(ranking->infos->at(1).myData->score, 5'000'000'000);

    PresentController presents(url);
    EXPECT_EQ(Expect(presents.LoadPresentList(id), "Present/LoadPresentList", 10, "generate_id=ID")->presents->size(),
              1);
    // Accepting the present puts it into the history, where the next call expects to find one
    // entry.
    Expect(presents.GetPresent(id, 1), "Present/GetPresent", 10, "generate_id=ID&present_id=1");
    EXPECT_EQ(Expect(presents.LoadPresentHistoryList(id), "Present/LoadPresentHistoryList", 10, "generate_id=ID")
                  ->presents->size(),
              1);

    PurchaseController shop(url);
    EXPECT_EQ(Expect(shop.GetProductList("1.1.0"), "Purchase/GetProductList", 10, "app_ver=1.1.0")->products->size(),
              4);
    const std::string receipt = R"({"store":"test","product_id":"coins_500","transaction_id":"1"})";
    EXPECT_TRUE(Expect(shop.ApplyPurchaseProduct(id, 0, "coins_500", receipt, "l", "v", "m", "o"),
                       "Purchase/ApplyPurchaseProduct", 30,
                       "generate_id=ID&product_type=0&product_id=coins_500&receipt=" + engine::PercentEncode(receipt) +
                           "&language=l&app_ver=v&model=m&os=o")
                    ->IsProcessPurchaseResult);

    EXPECT_EQ(Expect(main.DeleteAccountRequest(id), "Main/DeleteAccountRequest", 10, "generate_id=ID")->account_status,
              Velloran::Api::Shared::User::AccountStatus::RequestDelete);
    // The receipt contains the word transaction_id, so counting it in the log shows whether the
    // receipt was written there. The account's id must not appear either.
    EXPECT_EQ(log.Count(id) + log.Count("transaction_id"), 0);
}

// Covers refusals from different depths: an error text inside a reply, a missing id answered with
// 400, an unknown path answered with 404, and a model name of a million characters, for which any
// Failure will do.
TEST_F(Endpoints, RefusalsReachTheCaller) {
    EXPECT_THAT([&] { Finish(PresentController(url).LoadPresentList("nobody")); },
                ThrowsMessage<engine::Failure>("サーバー: The account is unknown."));
    EXPECT_THAT([&] { Finish(HistoryController(url).Video(std::nullopt, "n", 1, "v")); },
                ThrowsMessage<engine::Failure>(HasSubstr("400")));
    EXPECT_THAT([&] { Finish(MainController(url + "/v2").Register("l", "v", "m", 0)); },
                ThrowsMessage<engine::Failure>(HasSubstr("404")));
    EXPECT_THROW(Finish(MainController(url).Register("l", "v", std::string(1'000'000, 'm'), 0)), engine::Failure);
}

// Stopping the server must free its folder, and a new one on that folder must know the old
// account. While the first one runs, neither its port nor its folder may be taken by a second.
TEST_F(Endpoints, AccountsOutliveTheServerAndItsPortAndFolderAreItsOwn) {
    Register();
    const std::string folder = dataFolder.PathOf("new");
    // The port is whatever follows the last colon of the URL. The folder is a different one, so
    // only the port can be the reason for the failure.
    EXPECT_THROW(
        LocalServer({.dataFolder = dataFolder.PathOf("other"), .port = std::stoi(url.substr(url.rfind(':') + 1))},
                    serverClock),
        engine::Failure);
    // Here no port is asked for, so the clash is over the folder.
    EXPECT_THROW(LocalServer({.dataFolder = folder}, serverClock), engine::Failure);
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);

    server.reset();
    EXPECT_THROW(Finish(MainController(url).Login(id, "l", "v", "m", 0)), engine::Failure);
    // On a port of its own, which another program may have taken meanwhile.
    server.emplace(LocalServer::Options{.dataFolder = folder}, serverClock);
    // Asks the new server for its URL, since the member url still names the one that was stopped.
    EXPECT_EQ(Finish(MainController(server->Url()).Login(id, "l", "v", "m", 0))->userMpo->generate_id, id);
}

} // namespace
