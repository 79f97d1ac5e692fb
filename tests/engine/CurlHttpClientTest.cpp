/*
 * Tests the HTTP client over real sockets on the loopback interface, with client and server taking
 * turns on a single thread. Frames moves the client's transfers along, and between frames the test
 * accepts, reads and answers as the server. Failures of the transfer library itself come from a
 * faulty transfer set that the client owns and the test can still reach. The last test speaks TLS
 * with a certificate made on the spot.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/net/HttpFailure.h"
#include "support/FaultyTransferSet.h"
#include "support/Fixture.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

namespace engine {
namespace {

using testing::HasSubstr;

using FaultySet = support::FaultyTransferSet;
using Kind = HttpFailure::Kind;

/// The kind is the client's own, where the text is the library's and changes with its version.
testing::Matcher<std::function<void()>> FailsAs(Kind kind) {
    // Throws calls what it is given, so the tests wrap the failing call in a lambda.
    return testing::Throws<HttpFailure>(testing::Property(&HttpFailure::GetKind, kind));
}

/// The far end is a bare socket, worked between frames, so that it can misbehave in any way. A client that blocked
/// would never get its answer.
class Http : public support::EngineTest {
protected:
    // What the server does once its reply is sent: end the stream, keep it open without a word, or
    // send bytes without end.
    enum class Then { HangUp, FallSilent, Flood };

    // Port 0 lets the system pick a free one, so the number can only be read back after bind and
    // the URL is built last.
    Http() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = Format("http://127.0.0.1:{0}/Area/Call", ntohs(address.sin_port));
    }

    ~Http() override { close(listener); }

    // Plays one request through to its end and returns the response, or throws the failure that
    // the task holds. The reply goes out once, when the whole request body has arrived.
    HttpResponse Exchange(const HttpRequest& request, std::string_view reply, Then then = Then::HangUp) {
        Task<HttpResponse> task = client.Post(request);
        // Even a refused or unsupported address is reported in a later frame and not from within
        // Post.
        EXPECT_FALSE(task.IsDone());
        received.clear();
        int peer = -1;
        // Captures the peer by reference because it is not known yet, and closes it also when
        // TakeResult throws.
        const Finally hangUp([&] { close(peer); });
        for (bool answered = false; !task.IsDone(); Frames()) {
            // The listener does not block, so this gives -1 until the client has connected and is
            // tried again in each round.
            peer = peer >= 0 ? peer : accept(listener, nullptr, nullptr);
            Receive(peer);
            // Any text ends with an empty body, so without the check for emptiness such a request
            // would be answered before it arrived.
            if (!answered && !received.empty() && received.ends_with(request.body)) {
                // Without MSG_NOSIGNAL, writing to a connection the client has closed would kill
                // the whole test process.
                answered = send(peer, reply.data(), reply.size(), MSG_NOSIGNAL) >= 0;
            } else if (answered && then == Then::HangUp) {
                // Closes only the sending side, which marks the end of a reply without a length.
                // Repeating it in later rounds does no harm.
                shutdown(peer, SHUT_WR);
            } else if (answered && then == Then::Flood) {
                // A full socket must not block here, since the client that would empty it runs on
                // this same thread.
                send(peer, buffer.data(), buffer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
        return task.TakeResult();
    }

    void Receive(int peer) {
        // poll ignores a negative descriptor, so before there is a peer this is just a wait of a
        // millisecond, which also keeps the loop from spinning.
        pollfd waiting{peer, POLLIN, 0};
        if (poll(&waiting, 1, 1) > 0) {
            // recv gives 0 at the end of the stream and -1 on an error, and neither may be used as
            // a length.
            received.append(buffer.data(), std::max<ssize_t>(recv(peer, buffer.data(), buffer.size(), 0), 0));
        }
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::array<char, 1 << 16> buffer{};
    std::string url;
    std::string received;
    // The client takes ownership in the next line. This pointer stays for setting faults and
    // reading counts, and must be declared first because the client's initializer uses it.
    FaultySet* transfers = new FaultySet;
    CurlHttpClient client{"http://127.0.0.1:1", std::unique_ptr<CurlTransferSet>(transfers)};
};

TEST_F(Http, PostsBytesToThisMachineWithoutANetworkOrAProxy) {
    // Nobody listens on port 1, so a client that obeyed the proxy setting would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // The length is given so that the zero byte does not end the string.
    const std::string bytes("a\0b", 3);
    const HttpResponse response =
        Exchange({url, "application/x-msgpack", bytes}, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n" + bytes);
    unsetenv("http_proxy");

    EXPECT_TRUE(client.IsNetworkReachable());
    EXPECT_THAT(received, testing::StartsWith("POST /Area/Call HTTP/1.1\r\n"));
    EXPECT_THAT(received, HasSubstr("Content-Type: application/x-msgpack\r\n"));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, bytes);
}

TEST_F(Http, EveryBadExchangeFails) {
    // The truncated reply promises nine bytes and sends the four of "half". The last two cases
    // never reach the listener, so their reply is empty.
    const struct {
        std::string url;
        const char* reply;
        Then then;
        Kind failure;
    } cases[] = {
        {url, "HTTP/1.1 503 Busy\r\n\r\n", Then::HangUp, Kind::Status},
        // Not followed.
        {url, "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n", Then::HangUp, Kind::Status},
        {url, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf", Then::HangUp, Kind::Broken},
        {url, "HTTP/1.1 200 OK\r\n\r\n", Then::Flood, Kind::TooLong},
        {url, "HTTP/1.1 200 OK\r\n\r\n", Then::FallSilent, Kind::TimedOut},
        {"http://127.0.0.1:1/", "", Then::HangUp, Kind::Unreachable},
        {"file:///etc/passwd", "", Then::HangUp, Kind::Unsupported},
    };
    for (const auto& each : cases) {
        // Only the silent server is meant to run into the time limit, so it gets one second. The
        // others get thirty, so that a timeout cannot step in for the failure they expect.
        const HttpRequest request = HttpRequest::Form(each.url, {{"a", "b"}}, each.then == Then::FallSilent ? 1 : 30);
        EXPECT_THAT([&] { Exchange(request, each.reply, each.then); }, FailsAs(each.failure)) << each.reply;
    }
}

TEST_F(Http, ARequestEndsWhateverBecomesOfItsTransfer) {
    using Clock = std::chrono::steady_clock;
    using enum FaultySet::Fault;
    // atOnce tells whether Post itself returns a finished task. The two durations bound the real
    // time until the end, so a prompt failure cannot pass for a timeout or the other way round.
    const struct {
        FaultySet::Fault fault;
        Kind failure;
        bool atOnce;
        Clock::duration shortest;
        Clock::duration longest;
    } cases[] = {
        {RefuseToAdd, Kind::Internal, true, {}, std::chrono::milliseconds(200)},
        {FailToPerform, Kind::Internal, false, {}, std::chrono::milliseconds(200)},
        // Curl is done with the refused connection at once, but the only word of it is lost.
        {LoseMessages, Kind::TimedOut, false, std::chrono::seconds(1), std::chrono::seconds(3)},
    };
    for (const auto& each : cases) {
        transfers->fault = each.fault;
        const Clock::time_point start = Clock::now();
        Task<HttpResponse> task = client.Post(HttpRequest::Form("http://127.0.0.1:1/", {}, 1));
        EXPECT_EQ(task.IsDone(), each.atOnce) << static_cast<int>(each.fault);
        // Five seconds is beyond the longest limit in the table, so a request that never ends
        // fails the test instead of hanging it.
        while (!task.IsDone() && Clock::now() - start < std::chrono::seconds(5)) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const Clock::duration took = Clock::now() - start;
        if (!task.IsDone()) {
            ADD_FAILURE() << "no end to fault " << static_cast<int>(each.fault);
            // TakeResult is left out for a task that has no result yet.
            continue;
        }
        EXPECT_THAT([&] { task.TakeResult(); }, FailsAs(each.failure));
        EXPECT_GE(took, each.shortest) << static_cast<int>(each.fault);
        EXPECT_LE(took, each.longest) << static_cast<int>(each.fault);
    }
}

TEST_F(Http, MovesAllItsTransfersAlongOnceAFrame) {
    std::vector<Task<HttpResponse>> tasks;
    for (int count = 0; count < 3; ++count) {
        tasks.push_back(client.Post(HttpRequest::Form(url, {{"n", std::to_string(count)}}, 30)));
    }
    Frames(10);
    // Three open requests over ten frames give ten rounds, not thirty, and posting adds none. The
    // server never answers, so all three are still under way.
    EXPECT_EQ(transfers->performed, 10);
}

/// The server's end of a TLS connection. Its certificate is in date and names this machine, but nobody vouches for it.
std::shared_ptr<SSL> SelfSignedServer() {
    constexpr long Hour = 3600;

    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Naming itself as issuer is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Hour);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_cert_and_key(context.get(), certificate.get(), key.get(), nullptr, 1);
    // The connection holds its own reference to the context, which in turn holds the certificate
    // and the key, so the local owners may go.
    return {SSL_new(context.get()), SSL_free};
}

TEST_F(Http, RefusesASelfSignedCertificate) {
    const std::shared_ptr<SSL> server = SelfSignedServer();
    Task<HttpResponse> task = client.Post(HttpRequest::Form("https" + url.substr(url.find(':')), {{"a", "b"}}, 30));
    int peer = -1;
    for (; !task.IsDone(); Frames()) {
        if (peer >= 0) {
            // The handshake goes on a little in each frame. Any result but 1 means that it is
            // still waiting or has failed, and the peer is non-blocking so that waiting cannot
            // stop the client.
            ASSERT_NE(SSL_accept(server.get()), 1) << "the handshake went through";
        } else if (peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK); peer >= 0) {
            SSL_set_fd(server.get(), peer);
        }
    }
    close(peer);
    EXPECT_THAT([&] { task.TakeResult(); }, FailsAs(Kind::Untrusted));
}

} // namespace
} // namespace engine
