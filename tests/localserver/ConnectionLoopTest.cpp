// What a crowd of connections may hold of the loop that gathers their requests.

#include "localserver/ConnectionLoop.h"

#include "support/AwaitThat.h"
#include "support/IdleCrowd.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

namespace localserver {
namespace {

using namespace std::chrono_literals;

/// Far beyond any wait of these tests, so that only a fault lets one reach it.
constexpr auto GiveUp = 30s;

/// Nothing is let go for its time in these tests unless a test says so, but for what a client still sends after its
/// reply, which holds the loop's end only until the loop is destroyed.
constexpr ConnectionLoop::Limits Limits{.deadline = GiveUp,
                                        .silence = GiveUp,
                                        .stall = GiveUp,
                                        .linger = 1s,
                                        .drainBytes = 64 * 1'024,
                                        .turnBytes = 4 * 1'024,
                                        .connections = 3,
                                        .greeting = 0s,
                                        .fairRate = 0,
                                        .headerBytes = 200,
                                        .bodyBytes = 20};
const std::string Request = "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nab";

/// The client's end of a connection.
class Client {
public:
    /// One whose other end the loop is given, once `first` has been sent, so that the loop finds it there.
    explicit Client(ConnectionLoop& loop, std::string_view first = {}) {
        std::array<int, 2> ends{};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
        end_ = ends[0];
        Send(first);
        loop.Adopt(ends[1]);
    }
    /// Over loopback, to a loop that listens on `port`, with a receive buffer of `window` bytes if it is given.
    explicit Client(int port, int window = 0) : end_(socket(AF_INET, SOCK_STREAM, 0)) {
        if (window > 0) {
            setsockopt(end_, SOL_SOCKET, SO_RCVBUF, &window, sizeof(window));
        }
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(end_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { close(end_); }

    bool Send(std::string_view bytes) const {
        return send(end_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// What comes until the loop closes its end, or for at most a while; with `isInOrder`, whether it ended with
    /// the loop's close rather than a reset.
    std::string ReceiveAll(bool* isInOrder = nullptr) const {
        std::string received;
        std::array<char, 4'096> bytes{};
        pollfd ready{.fd = end_, .events = POLLIN, .revents = 0};
        ssize_t count = -1;
        while (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(GiveUp).count())) == 1) {
            count = recv(end_, bytes.data(), bytes.size(), 0);
            if (count <= 0) {
                break;
            }
            received.append(bytes.data(), static_cast<std::size_t>(count));
        }
        if (isInOrder != nullptr) {
            *isInOrder = count == 0;
        }
        return received;
    }

    /// What comes first, or nothing once the loop has closed its end.
    std::string ReceiveSome() const {
        std::array<char, 512> bytes{};
        pollfd ready{.fd = end_, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(GiveUp).count())) != 1) {
            return {};
        }
        const ssize_t count = recv(end_, bytes.data(), bytes.size(), 0);
        return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
    }

    /// Whether the loop has closed its end, without reading what it sent.
    bool IsClosed() const {
        pollfd ready{.fd = end_, .events = POLLIN, .revents = 0};
        std::array<char, 1> byte{};
        return poll(&ready, 1, 0) == 1 && recv(end_, byte.data(), byte.size(), MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

private:
    int end_ = -1;
};

TEST(ConnectionLoop, MakesRoomWithTheOneHeardFromLongestAgoWhenNoneIsStillArriving) {
    std::mutex mutex;
    std::vector<ConnectionLoop::Request> requests;
    std::optional<ConnectionLoop> loop;
    loop.emplace(Limits, [&](ConnectionLoop::Request request) {
        // Answered on the spot, as a worker would.
        loop->Reply(request.socket, "answer to " + request.message.body());
        const std::scoped_lock lock(mutex);
        requests.push_back(std::move(request));
    });

    const Client oldest(*loop);
    const Client silent(*loop);
    const Client answering(*loop, Request.substr(0, Request.size() - 1));
    const Client newest(*loop, Request);

    EXPECT_EQ(newest.ReceiveAll(), "answer to ab");
    // Made room for it.
    EXPECT_EQ(oldest.ReceiveAll(), "");
    answering.Send("b");
    EXPECT_EQ(answering.ReceiveAll(), "answer to ab");
    loop.reset();
    EXPECT_EQ(requests.size(), 2U);
    EXPECT_EQ(silent.ReceiveAll(), "");
}

TEST(ConnectionLoop, ReadsAConnectionThatHasSaidNothingOnceMoreBeforeItGoesToMakeRoom) {
    ConnectionLoop::Limits limits = Limits;
    limits.connections = 3;
    std::optional<ConnectionLoop> loop;
    std::optional<Client> halfway;
    std::optional<Client> quiet;
    std::optional<Client> newcomer;
    std::mutex mutex;
    std::vector<int> held;
    loop.emplace(limits, [&](ConnectionLoop::Request request) {
        const std::scoped_lock lock(mutex);
        // The first two are held unanswered, so that only the quiet one can go.
        held.push_back(request.socket);
        if (held.size() == 1) {
            // Read by the next look over the sockets.
            EXPECT_TRUE(halfway->Send(Request.substr(10)));
        } else if (held.size() == 2) {
            // Within that turn of the loop, the quiet one's request comes, and then a newcomer that needs its place.
            EXPECT_TRUE(quiet->Send(Request));
            newcomer.emplace(*loop);
        } else {
            loop->Reply(request.socket, "answer to " + request.message.body());
        }
    });
    halfway.emplace(*loop, Request.substr(0, 10));
    quiet.emplace(*loop);
    const Client first(*loop, Request);

    bool isInOrder = false;
    EXPECT_EQ(quiet->ReceiveAll(&isInOrder), "answer to ab");
    EXPECT_TRUE(isInOrder);
    {
        const std::scoped_lock lock(mutex);
        for (const int socket : std::vector(held.begin(), held.begin() + 2)) {
            loop->Reply(socket, "answer to ab");
        }
    }
    EXPECT_EQ(first.ReceiveAll(), "answer to ab");
    EXPECT_EQ(halfway->ReceiveAll(), "answer to ab");
}

TEST(ConnectionLoop, OnlyRequestsWhoseHeadersCameAreAnsweredWhenTheirTimeIsUp) {
    std::vector<ConnectionLoop::Reading> requests;
    std::optional<ConnectionLoop> loop;
    ConnectionLoop::Limits limits = Limits;
    limits.deadline = 300ms;
    limits.silence = 200ms;
    loop.emplace(limits, [&](ConnectionLoop::Request request) {
        requests.push_back(request.reading);
        loop->Reply(request.socket, "cut short");
    });
    const Client silent(*loop);
    const Client headersOnly(*loop, Request.substr(0, Request.size() - 2));
    const Client partOfHeaders(*loop, Request.substr(0, 10));

    EXPECT_EQ(headersOnly.ReceiveAll(), "cut short");
    EXPECT_EQ(partOfHeaders.ReceiveAll(), "");
    EXPECT_EQ(silent.ReceiveAll(), "");
    loop.reset();
    EXPECT_EQ(requests, std::vector{ConnectionLoop::Reading::CutShort});
}

TEST(ConnectionLoop, KeepsARequestThatIsArrivingBeforeOnesThatHaveSaidNothing) {
    ConnectionLoop::Limits limits = Limits;
    // Long enough that the headers count as still arriving throughout.
    limits.greeting = GiveUp;
    std::optional<ConnectionLoop> loop;
    loop.emplace(limits, [&](ConnectionLoop::Request request) { loop->Reply(request.socket, request.message.body()); });
    const Client headersFirst(*loop, Request.substr(0, Request.size() - 2));
    const Client silent(*loop);
    const Client silentLater(*loop);
    const Client newest(*loop);

    EXPECT_EQ(silent.ReceiveAll(), "");
    headersFirst.Send("ab");
    EXPECT_EQ(headersFirst.ReceiveAll(), "ab");
}

/// A loop that listens on a free port of loopback and answers each request with what `answer` makes of its body.
class ListeningLoop {
public:
    explicit ListeningLoop(
        const ConnectionLoop::Limits& limits,
        std::function<std::string(const std::string&)> answer = [](const std::string& body) { return body; })
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(socket_, SOMAXCONN), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        loop_.emplace(
            limits,
            [this, answer = std::move(answer)](ConnectionLoop::Request request) {
                ++requests_;
                loop_->Reply(request.socket, answer(request.message.body()));
            },
            socket_);
    }
    ListeningLoop(const ListeningLoop&) = delete;
    ListeningLoop& operator=(const ListeningLoop&) = delete;
    ~ListeningLoop() {
        // The handler reaches the loop through `loop_`, which reads as empty while it is being destroyed.
        loop_->StopGathering();
        loop_.reset();
        close(socket_);
    }

    int Port() const { return port_; }
    /// How many requests it has been handed.
    int Requests() const { return requests_; }

private:
    int socket_;
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::optional<ConnectionLoop> loop_;
};

/// Holds 8 connections, and counts a request as arriving while it is heard from within the greeting.
ConnectionLoop::Limits EightHeld(ConnectionLoop::Clock::duration greeting) {
    ConnectionLoop::Limits limits = Limits;
    limits.connections = 8;
    limits.greeting = greeting;
    return limits;
}

TEST(ConnectionLoop, ACrowdThatReconnectsPushesOutItsOwnAndNotASlowClientThatIsStillSending) {
    struct Case {
        const char* what;
        std::vector<std::string> addresses;
        int eachHolds;
    };
    std::vector<std::string> many;
    for (int address = 1; address <= 24; ++address) {
        many.push_back("127.0.1." + std::to_string(address));
    }
    const std::vector<Case> cases = {
        {"a crowd from two addresses", {"127.0.0.2", "127.0.0.3"}, 20},
        // As many addresses as the connections that the crowd holds: none holds more than the slow client's.
        {"a crowd from many addresses", many, 1},
    };
    for (const Case& test : cases) {
        const ListeningLoop server(EightHeld(GiveUp));
        std::vector<std::unique_ptr<support::IdleCrowd>> crowds;
        for (const std::string& from : test.addresses) {
            crowds.push_back(std::make_unique<support::IdleCrowd>(server.Port(), from, test.eachHolds));
        }
        const auto letGo = [&] {
            int sum = 0;
            for (const auto& crowd : crowds) {
                sum += crowd->LetGo();
            }
            return sum;
        };
        // Its form comes well after its headers, as on a slow link: meanwhile the crowd pushes for its places.
        for (int client = 0; client < 3; ++client) {
            // A connection may go before its first bytes have been read, as one of the crowd; the go-ahead tells
            // that the request has begun, and tried again, as a client would, it gets there.
            std::unique_ptr<Client> slow;
            for (int attempt = 0; attempt < 20 && !slow; ++attempt) {
                auto trying = std::make_unique<Client>(server.Port());
                trying->Send("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
                if (trying->ReceiveSome() == "HTTP/1.1 100 Continue\r\n\r\n") {
                    slow = std::move(trying);
                }
            }
            ASSERT_TRUE(slow) << test.what;
            const int before = letGo();
            EXPECT_TRUE(support::AwaitThat([&] { return letGo() > before + 40; })) << test.what;
            slow->Send("ab");
            EXPECT_EQ(slow->ReceiveAll(), "ab") << test.what << ", client " << client;
        }
    }
}

TEST(ConnectionLoop, ACrowdThatDawdlesAfterItsHeadersCannotKeepOutANewRequest) {
    const auto greeting = 100ms;
    const ListeningLoop server(EightHeld(greeting));
    // All from one address: headers that hold on to every connection, and then newcomers.
    std::vector<std::unique_ptr<Client>> held;
    for (int client = 0; client < 8; ++client) {
        held.push_back(std::make_unique<Client>(server.Port()));
        held.back()->Send(Request.substr(0, Request.size() - 2));
    }
    // At least as long as it takes for their pause to count as gone quiet.
    std::this_thread::sleep_for(2 * greeting);

    for (int client = 0; client < 5; ++client) {
        const Client normal(server.Port());
        // Another comes between its connect and its request's first bytes.
        held.push_back(std::make_unique<Client>(server.Port()));
        normal.Send(Request);
        EXPECT_EQ(normal.ReceiveAll(), "ab") << client;
    }
}

/// Sends without end, on connections that it makes again whenever the loop lets one go, until it is destroyed.
class Firehose {
public:
    /// Each connection begins with `first`, and then sends `more` over and over.
    Firehose(int port, std::string first, std::string more)
        : thread_([this, port, first = std::move(first), more = std::move(more)](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  const Client client(port);
                  client.Send(first);
                  while (!stop.stop_requested() && client.Send(more)) {
                      sent_ += more.size();
                  }
                  ++ended_;
              }
          }) {}

    /// What it has sent on the connections that ended, and how many have.
    std::size_t Sent() const { return sent_; }
    int Ended() const { return ended_; }

private:
    std::atomic<std::size_t> sent_ = 0;
    std::atomic<int> ended_ = 0;
    std::jthread thread_;
};

/// After its request, and inside a header that never ends.
std::vector<std::pair<std::string, std::string>> FirehoseKinds() {
    return {{Request, std::string(16 * 1'024, 'x')}, {"POST / HTTP/1.1\r\nCookie: ", std::string(16 * 1'024, 'c')}};
}

TEST(ConnectionLoop, TakesNoMoreThanABoundedAmountFromAClientThatSendsWithoutEnd) {
    ConnectionLoop::Limits limits = Limits;
    limits.connections = 8;
    const ListeningLoop server(limits);
    for (const auto& [first, more] : FirehoseKinds()) {
        const Firehose firehose(server.Port(), first, more);
        ASSERT_TRUE(support::AwaitThat([&] { return firehose.Ended() >= 10; })) << first;
        // What the loop drops, and what the buffers of both ends hold.
        EXPECT_LT(firehose.Sent() / static_cast<std::size_t>(firehose.Ended()), 16U * 1'024 * 1'024) << first;
    }
}

TEST(ConnectionLoop, AnswersOthersWhileClientsSendWithoutEnd) {
    ConnectionLoop::Limits limits = Limits;
    limits.connections = 20;
    // Each is drained for as long as the test lasts, so that only the share of each turn keeps the loop free.
    limits.drainBytes = std::numeric_limits<std::size_t>::max();
    limits.linger = GiveUp;
    const ListeningLoop server(limits);
    std::vector<std::unique_ptr<Firehose>> firehoses;
    for (int client = 0; client < 4; ++client) {
        for (const auto& [first, more] : FirehoseKinds()) {
            firehoses.push_back(std::make_unique<Firehose>(server.Port(), first, more));
        }
    }
    ASSERT_TRUE(support::AwaitThat([&] { return server.Requests() >= 4; }));

    for (int client = 0; client < 10; ++client) {
        const Client normal(server.Port());
        normal.Send(Request);
        EXPECT_EQ(normal.ReceiveAll(), "ab") << client;
    }
    // Answered while every one of them still held the connection that it began with.
    for (const auto& firehose : firehoses) {
        EXPECT_EQ(firehose->Ended(), 0);
    }
}

TEST(ConnectionLoop, AReplyOnItsWayIsNotResetToMakeRoom) {
    ConnectionLoop::Limits limits = Limits;
    limits.connections = 4;
    limits.drainBytes = std::numeric_limits<std::size_t>::max();
    limits.linger = GiveUp;
    // Larger than what the client's small window takes, and smaller than what the loop's end holds to send.
    const std::string reply(8 * 1'024, 'r');
    const ListeningLoop server(limits, [&](const std::string&) { return reply; });
    const Client refused(server.Port(), 2'048);
    refused.Send(Request);
    // It goes on sending, without reading its reply, while newcomers fill the loop.
    std::atomic<bool> isSending = true;
    std::jthread sending([&] {
        const std::string more(16 * 1'024, 'p');
        while (isSending && refused.Send(more)) {
        }
    });
    ASSERT_TRUE(support::AwaitThat([&] { return server.Requests() == 1; }));
    std::vector<std::unique_ptr<Client>> newcomers;
    for (int client = 0; client < 4; ++client) {
        newcomers.push_back(std::make_unique<Client>(server.Port()));
    }
    // Room was made for the last of them.
    EXPECT_TRUE(support::AwaitThat([&] { return newcomers[0]->IsClosed(); }));
    isSending = false;
    sending.join();

    bool isInOrder = false;
    EXPECT_EQ(refused.ReceiveAll(&isInOrder), reply);
    EXPECT_TRUE(isInOrder);
}

} // namespace
} // namespace localserver
