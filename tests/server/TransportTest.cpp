/*
 * Tests the path of a request from a controller through serialization, the HTTP client and the
 * decoding of the reply, down to the log line and the error report. Most tests set an answer or a
 * failure on the fake client, start a call through ProbeController and compare the text that
 * Outcome returns. Call adds each reported error to a list, so a test can tell a failure that was
 * reported from one that was only thrown. One fixture swaps in real curl to test deadlines on the
 * real clock. The last tests cover the choice of address and the reports on coins.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Settings.h"
#include "engine/net/CurlHttpClient.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/LoadingManager.h"
#include "foundation/platform/AppQuitWatcher.h"
#include "foundation/time/TimeManager.h"
#include "server/Url.h"
#include "server/transport/ControllerBase.h"
#include "support/Bytes.h"
#include "support/FaultyTransferSet.h"
#include "support/GameStage.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

using namespace Kitebase::Network;
using namespace Velloran::Api::Shared::History;
using Kitebase::Api::Shared::Base::MpoBase;
using Kitebase::Api::Shared::Master::AdInfoMpo;
using Kitebase::Utility::LoadingManager;
using Kitebase::Utility::TimeManager;
using support::Bytes;
using testing::ElementsAre;
using Fault = support::DirectHttpClient::Fault;

// The base "B/" is used as it is, so its slash and the one before Android both stay.
// "ProbeController" appears in the path without its ending, as Probe.
const std::string Address = "B//Android/Probe/Call";
// An array of one holding the base record, which is an array of two: a 32-bit timestamp of
// 0x70000000 seconds, that is 2029-07-18T05:49:52Z, and nil for no error.
const std::string GoodReply = Bytes("91 92 d6ff70000000 c0");

// The using lines make the posting methods callable from the tests.
class ProbeController : public ControllerBase {
public:
    explicit ProbeController(std::string_view base = "B/") : ControllerBase(base, "ProbeController") {}

    using ControllerBase::AutoErrorDetectPostAsync;
    using ControllerBase::AutoErrorDetectPostAsyncLoading;
    using ControllerBase::PostAsync;
};

class Transport : public support::GameTest {
protected:
    auto Call(Payload payload = {}) {
        return ProbeController().AutoErrorDetectPostAsync<MpoBase>(
            "Call", std::move(payload), [this](NetworkErrorType type) { reports.push_back(type); });
    }

    /// The text of the task's failure, or "ok".
    template <class T>
    std::string Outcome(Task<T> task) {
        // Frames are played for up to 40 seconds, long enough for the hanging request below to run
        // into its timeout.
        EXPECT_TRUE(Until([&] { return task.IsDone(); }, 40));
        try {
            task.TakeResult();
        } catch (const engine::Failure& failure) {
            return failure.what();
        }
        return "ok";
    }

    std::vector<NetworkErrorType> reports;
};

// The fields keep the order in which they were given. A null field is left out, while an empty one
// is sent.
TEST_F(Transport, SendsAFormInOrderWithoutItsNullsAndLogsTheReply) {
    http.AnswerBytes(GoodReply);
    EXPECT_EQ(
        Outcome(Call(FormFields{{"z", "a&b=é"}, {"null", std::nullopt}, {"empty", ""}, {"receipt", "R"}, {"n", -5}})),
        "ok");

    EXPECT_EQ(http.Last("").url, Address);
    EXPECT_EQ(http.Last("").contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(http.Last("").body, "z=a%26b%3D%C3%A9&empty=&receipt=R&n=-5");
    // The log shows the values before they are encoded, and the receipt with its value blanked,
    // although the body above carried it in full.
    EXPECT_EQ(log.lines.back().text,
              "Url:" + Address + R"(, z:a&b=é, empty:, receipt:, n:-5, Json:[["2029-07-18T05:49:52Z",null]])");
}

// Each case gives the step that causes the failure, the whole expected text and the one expected
// report. A server's own error text is reported as DataConsistencyError, the other failures as
// ConnectionError.
TEST_F(Transport, EachFailureHasItsTextAndOneReportAndLeavesNothingBehind) {
    using enum NetworkErrorType;
    const std::string url = "Url:" + Address;
    // The id is blanked in the failure's text as it is in the log, though the call below passes
    // "secret".
    const std::string form = ", generate_id:, n:1";
    const std::string unreadable =
        url + ", Error:Unreadable reply: The data is cut short or is not MessagePack." + form;
    const std::tuple<Action, std::string, NetworkErrorType> cases[] = {
        {[&] { http.reachable = false; }, "ネットワークに繋がっていません。", ConnectionError},
        {[&] { http.Fail(Fault::Refuse); }, url + ", Error:Transfer failed: The connection was refused." + form,
         ConnectionError},
        {[&] { http.Fail(Fault::Hang); }, url + ", Error:Transfer failed: The request timed out." + form,
         ConnectionError},
        {[&] {
             // Status 200 and a readable body do not help: an error text set on the response is
             // enough to fail the call.
             http.Answer({200, GoodReply, "odd"});
         },
         url + ", request.error:odd" + form, ConnectionError},
        {[&] { http.AnswerBytes(""); }, unreadable, ConnectionError},
        {[&] { http.Fail(Fault::Rubbish); }, unreadable, ConnectionError},
        {[&] { http.AnswerBytes(Bytes("c0")); }, "サーバー: データがNullです", ConnectionError},
        {[&] { http.AnswerBytes(Bytes("90")); }, "サーバー: baseParamがNullです", ConnectionError},
        {[&] { http.AnswerBytes(Bytes("91 92 d6ff70000000 a4'busy'")); }, "サーバー: busy", DataConsistencyError},
    };
    for (const auto& [arrange, text, report] : cases) {
        // Undoes what the case before arranged, such as the lost network, so the cases do not add
        // up.
        http.Heal();
        reports.clear();
        arrange();
        EXPECT_EQ(Outcome(Call(FormFields{{"generate_id", "secret"}, {"n", 1}})), text);
        EXPECT_THAT(reports, ElementsAre(report)) << text;
    }
    // Nine cases make eight requests, because an unreachable network is noticed before anything is
    // sent.
    EXPECT_EQ(http.Count(""), std::size(cases) - 1);
    // Two of the replies, the odd one and the busy one, did carry a time. A call that fails must
    // not set the clock from it.
    EXPECT_FALSE(TimeManager::IsInitialized());
    EXPECT_EQ(log.Count("secret"), 0);
}

// A running request is recognised by its content. The pairs differ as little as possible, in the
// case of one letter or in one number, and both halves must be allowed to run side by side.
TEST_F(Transport, OnlyAnIdenticalRunningRequestIsRefused) {
    http.AnswerBytes(GoodReply);
    const Payload pairs[][2] = {{FormFields{{"generate_id", "a"}}, FormFields{{"generate_id", "A"}}},
                                {AdInfoMpo{.spot = 1}, AdInfoMpo{.spot = 2}}};
    for (const auto& [one, other] : pairs) {
        auto first = Call(one);
        auto beside = Call(other);
        // The first refusal must not have freed the key.
        EXPECT_EQ(Outcome(Call(one)), "同じ通信が走ってます");
        EXPECT_EQ(Outcome(Call(one)), "同じ通信が走ってます");
        EXPECT_EQ(Outcome(first), "ok");
        EXPECT_EQ(Outcome(beside), "ok");
        // Once the first call has ended, its key is free again and the same request goes through.
        EXPECT_EQ(Outcome(Call(one)), "ok");
    }
    // Three requests are sent for each of the two pairs: first, beside and the last repeat. The
    // refused ones never reach the client, and the next line shows that they are not reported.
    EXPECT_EQ(http.Count(""), 6);
    EXPECT_THAT(reports, ElementsAre());
}

/// Real HTTP to a port on this machine where nobody listens, through a set of transfers that may lose them.
class TransportOverCurl : public Transport {
protected:
    void SetUp() override {
        Transport::SetUp();
        // Has to follow the base SetUp, so that curl is the client provided last.
        engine::Provide<engine::HttpClient>(curl);
    }

    /// Plays frames on the real clock, since that is where a request's deadline lies.
    template <class T>
    std::string RealOutcome(Task<T> task) {
        // The limit of five seconds is real time. A task that is still running then gives "no
        // end", so a lost request fails the test and does not hang it.
        const auto start = std::chrono::steady_clock::now();
        while (!task.IsDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.IsDone() ? Outcome(std::move(task)) : "no end";
    }

    // The client below owns this object through its unique_ptr, and the bare pointer is kept only
    // to switch the fault. It must be declared before the client, whose initializer reads it, and
    // must not be deleted here.
    support::FaultyTransferSet* transfers = new support::FaultyTransferSet;
    engine::CurlHttpClient curl{"http://127.0.0.1:1", std::unique_ptr<engine::CurlTransferSet>(transfers)};
};

TEST_F(TransportOverCurl, ARequestWhoseTransferIsLostEndsAtItsDeadlineAndFreesItsKey) {
    // Both calls have the same address and payload, so the second would be refused if the first
    // had kept its key. The trailing 1 is the timeout in seconds.
    const auto call = [this] {
        return ProbeController("http://127.0.0.1:1")
            .AutoErrorDetectPostAsync<MpoBase>(
                "Call", FormFields{{"n", 1}}, [this](NetworkErrorType type) { reports.push_back(type); }, 1);
    };
    transfers->fault = support::FaultyTransferSet::Fault::LoseMessages;
    EXPECT_THAT(RealOutcome(call()), testing::AllOf(testing::StartsWith("Url:http://127.0.0.1:1/Android/Probe/Call"),
                                                    testing::HasSubstr("timed out")));
    transfers->fault = support::FaultyTransferSet::Fault::None;
    // Now it ends with the refused connection, not at its deadline.
    EXPECT_THAT(RealOutcome(call()),
                testing::AllOf(testing::StartsWith("Url:http://127.0.0.1:1/Android/Probe/Call, Error:Transfer failed"),
                               testing::Not(testing::HasSubstr("timed out"))));
    EXPECT_THAT(reports, ElementsAre(NetworkErrorType::ConnectionError, NetworkErrorType::ConnectionError));
}

// The plain post gets a reply with a time but does not look for errors, and the second call does
// look but gets a default record. Neither may start the clock.
TEST_F(Transport, OnlyAnErrorDetectingReplyWithATimeSetsTheClock) {
    http.AnswerBytes(GoodReply);
    EXPECT_EQ(Outcome(ProbeController().PostAsync<MpoBase>("Call")), "ok");
    http.AnswerRecord(MpoBase());
    EXPECT_EQ(Outcome(Call()), "ok");
    EXPECT_FALSE(TimeManager::IsInitialized());

    http.AnswerBytes(GoodReply);
    Call().Detach();
    Seconds(2.5);
    // The reply takes a little of the 2.5 seconds to arrive, and UnixSeconds counts whole seconds,
    // so the clock stands two seconds past the time in the reply.
    EXPECT_EQ(TimeManager::GetServerDateTime().UnixSeconds(), 0x70000000 + 2);
}

TEST_F(Transport, APlainPostAcceptsNilAndWithoutAReplyTypeReadsAndLogsNothing) {
    http.Fail(Fault::Rubbish);
    // Without a reply type the body is never decoded, so rubbish still counts as success and there
    // is nothing to log.
    EXPECT_EQ(Outcome(WebRequest::PostAsync("U")), "ok");
    EXPECT_EQ(log.Count("Url:"), 0);

    http.AnswerBytes(Bytes("c0"));
    auto reply = WebRequest::PostAsync<MpoBase>("U", 7);
    Frames(2);
    // Nil gives an empty result here, whereas the error-detecting post treats the same byte as a
    // failure.
    EXPECT_FALSE(reply.TakeResult());
    EXPECT_EQ(http.Last("U").timeoutSeconds, 7);
}

TEST_F(Transport, SendsARecordAsItsBytes) {
    const AdInfoMpo record{.spot = 1, .publisher = 2, .percent = 100};
    http.AnswerBytes(Bytes("90"));
    EXPECT_EQ(Outcome(ProbeController().PostAsync<MpoBase>("Call", record)), "ok");
    EXPECT_EQ(http.Last("").contentType, "application/x-msgpack");
    // 94 opens an array of four, followed by 1, 2, 0x64 for 100 and 0 for the span that was not
    // set.
    EXPECT_EQ(http.Last("").body, Bytes("94 01 02 64 00"));
    EXPECT_EQ(log.lines.back().text, "Url:" + Address + "[1,2,100,0], Json:[]");

    // The standard options have no formatter for the record, so both calls fail before sending.
    // This replaces the defaults for later calls too, so it comes after the part that needs them.
    MessagePack::MessagePackSerializer::SetDefaultOptions(MessagePack::MessagePackSerializerOptions::Standard());
    EXPECT_THAT(Outcome(ProbeController().PostAsync("Call", record)),
                testing::StartsWith("シリアライズに失敗しました:No formatter"));
    // The error-detecting post passes the serializer's text on without the prefix that the plain
    // post adds, and it reports nothing, since this is not a network error.
    EXPECT_THAT(Outcome(Call(record)), testing::StartsWith("No formatter"));
    EXPECT_THAT(reports, ElementsAre());
}

// The call still fails with its usual text, and only the report is held back. The watcher has to
// be initialized before Quit so that it notices the quitting.
TEST_F(Transport, NothingIsReportedWhileTheAppQuits) {
    AppQuitWatcher::Initialize();
    run->Quit();
    http.reachable = false;
    EXPECT_EQ(Outcome(Call()), "ネットワークに繋がっていません。");
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(Transport, TheLoadingVariantShowsTheOverlayUntilTheCallEnds) {
    Node overlay;
    const auto build = [&](Node root) {
        overlay = root.AddChild("Overlay");
        root.Add<LoadingManager>({overlay, overlay.AddChild("Spinner")});
    };
    // Registers a stand-alone overlay under the name LoadingManager, and its build step hands the
    // node to the test.
    engine::Resources::Register<engine::Blueprint>("LoadingManager", [&] {
        return engine::Blueprint{"LoadingManager", build};
    });
    for (const auto& [reply, outcome] :
         {std::pair(GoodReply, "ok"), std::pair(Bytes("c0"), "サーバー: データがNullです")}) {
        http.AnswerBytes(reply);
        auto call = ProbeController().AutoErrorDetectPostAsyncLoading<MpoBase>("Call");
        // No frame has been played yet, so the overlay must be shown as soon as the call starts.
        EXPECT_TRUE(overlay.IsActive());
        // The second round ends in a failure, and the overlay has to go away then as well.
        EXPECT_EQ(Outcome(call), outcome);
        EXPECT_FALSE(overlay.IsActive());
    }
}

TEST_F(Transport, TheTestingSwitchChoosesTheAddress) {
    const engine::Settings settings("Url");
    settings.Override("production", std::string("P"));
    settings.Override("test", std::string("T"));
    for (const bool isTesting : {false, true}) {
        settings.Override("isTesting", isTesting);
        // The settings are read and registered again in each round, after the switch has been
        // changed.
        Url::Register(Url::ReadSettings());
        EXPECT_EQ(Url::Main(), isTesting ? "T" : "P");
    }
}

// The coins go from 10 to 60, then to 59 and 39. The use of one coin cannot be reported, as the
// network is away, but it stays spent, and the next report gives 39 as the rest.
TEST_F(Transport, CoinChangesAreReportedAndAFailedReportChangesNothing) {
    const std::string id = http.CreateAccount().generate_id;
    Data::RegisterUser(id, "public");
    GiveCoins(10);
    Data::GetCoin(50, GetCoinType::Tutorial, 3, "x");
    http.reachable = false;
    Data::UseCoin(1, UseCoinType::Gacha);
    http.Heal();
    Data::UseCoin(20, UseCoinType::BuyBooster);
    // The reports are sent in the background, so frames must pass before the requests are looked
    // at.
    Frames(2);

    EXPECT_EQ(Data::CoinCount(), 39);
    const auto& got = http.Last("History/GetCoin");
    EXPECT_EQ(got.Field("generate_id"), id);
    EXPECT_EQ(got.Field("type_name"), "チュートリアル");
    EXPECT_THAT(got.body,
                testing::EndsWith("&type_id=5&get_num=50&rest_num=60&debug=0&sub_int=3&sub_string=x&app_ver=" +
                                  device.AppVersion()));
    const auto& used = http.Last("History/UseCoin");
    EXPECT_EQ(used.Field("type_name"), "ブースター購入");
    // UseCoin was called without the last two arguments, which go out as 0 and an empty text.
    EXPECT_THAT(used.body, testing::HasSubstr("&type_id=4&use_num=20&rest_num=39&debug=0&sub_int=0&sub_string=&"));
}

} // namespace
