// What a crowd of connections may hold of the loop that gathers their requests.

#include "localserver/ConnectionLoop.h"

#include "support/IdleCrowd.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <mutex>

namespace localserver {
namespace {

using namespace std::chrono_literals;

constexpr ConnectionLoop::Limits Limits{
    .deadline = 5s, .patience = 1s, .connections = 3, .greeting = 0s, .headerBytes = 200, .bodyBytes = 20};
const std::string Request = "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nab";

/// The client's end of a connection whose other end the loop is given.
class Client {
public:
    explicit Client(ConnectionLoop& loop) {
        std::array<int, 2> ends{};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
        end_ = ends[0];
        loop.Admit(ends[1]);
    }
    /// Over loopback, to a loop that listens on `port`.
    explicit Client(int port) : end_(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(end_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { close(end_); }

    void Send(std::string_view bytes) const { send(end_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What comes until the loop closes its end, or for at most a while.
    std::string ReceiveAll() const {
        std::string received;
        std::array<char, 512> bytes{};
        pollfd ready{.fd = end_, .events = POLLIN, .revents = 0};
        while (poll(&ready, 1, 10'000) == 1) {
            const ssize_t count = recv(end_, bytes.data(), bytes.size(), 0);
            if (count <= 0) {
                break;
            }
            received.append(bytes.data(), static_cast<std::size_t>(count));
        }
        return received;
    }

private:
    int end_ = -1;
};

TEST(ConnectionLoop, LetsTheLongestWaitingGoToMakeRoom) {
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
    const Client answering(*loop);
    answering.Send(Request.substr(0, Request.size() - 1));
    const Client newest(*loop);
    newest.Send(Request);

    EXPECT_EQ(newest.ReceiveAll(), "answer to ab");
    // Made room for it.
    EXPECT_EQ(oldest.ReceiveAll(), "");
    answering.Send("b");
    EXPECT_EQ(answering.ReceiveAll(), "answer to ab");
    loop.reset();
    EXPECT_EQ(requests.size(), 2U);
    EXPECT_EQ(silent.ReceiveAll(), "");
}

TEST(ConnectionLoop, OnlyRequestsWhoseHeadersCameAreAnsweredWhenTheirTimeIsUp) {
    std::vector<ConnectionLoop::Reading> requests;
    std::optional<ConnectionLoop> loop;
    loop.emplace(ConnectionLoop::Limits{.deadline = 300ms,
                                        .patience = 200ms,
                                        .connections = 3,
                                        .greeting = 0s,
                                        .headerBytes = Limits.headerBytes,
                                        .bodyBytes = Limits.bodyBytes},
                 [&](ConnectionLoop::Request request) {
                     requests.push_back(request.reading);
                     loop->Reply(request.socket, "cut short");
                 });
    const Client silent(*loop);
    const Client headersOnly(*loop);
    headersOnly.Send(Request.substr(0, Request.size() - 2));
    const Client partOfHeaders(*loop);
    partOfHeaders.Send(Request.substr(0, 10));

    EXPECT_EQ(headersOnly.ReceiveAll(), "cut short");
    EXPECT_EQ(partOfHeaders.ReceiveAll(), "");
    EXPECT_EQ(silent.ReceiveAll(), "");
    loop.reset();
    EXPECT_EQ(requests, std::vector{ConnectionLoop::Reading::CutShort});
}

TEST(ConnectionLoop, LetsOneThatHasSentNothingGoBeforeOneWhoseHeadersCame) {
    std::optional<ConnectionLoop> loop;
    loop.emplace(Limits, [&](ConnectionLoop::Request request) { loop->Reply(request.socket, request.message.body()); });
    const Client headersFirst(*loop);
    headersFirst.Send(Request.substr(0, Request.size() - 2));
    const Client silent(*loop);
    const Client silentLater(*loop);
    const Client newest(*loop);

    EXPECT_EQ(silent.ReceiveAll(), "");
    headersFirst.Send("ab");
    EXPECT_EQ(headersFirst.ReceiveAll(), "ab");
}

/// A loop that listens on a free port of loopback, holds 8 connections and answers each request with its body.
class ListeningLoop {
public:
    explicit ListeningLoop(ConnectionLoop::Clock::duration greeting)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(socket_, SOMAXCONN), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        loop_.emplace(
            ConnectionLoop::Limits{.deadline = 5s,
                                   .patience = 1s,
                                   .connections = 8,
                                   .greeting = greeting,
                                   .headerBytes = Limits.headerBytes,
                                   .bodyBytes = Limits.bodyBytes},
            [this](ConnectionLoop::Request request) { loop_->Reply(request.socket, request.message.body()); }, socket_);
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

private:
    int socket_;
    int port_ = 0;
    std::optional<ConnectionLoop> loop_;
};

TEST(ConnectionLoop, ACrowdThatReconnectsPushesOutItsOwnAndNotASlowClientOfAnotherAddress) {
    const ListeningLoop server(0s);
    std::vector<std::unique_ptr<support::IdleCrowd>> crowds;
    for (const char* from : {"127.0.0.2", "127.0.0.3"}) {
        crowds.push_back(std::make_unique<support::IdleCrowd>(server.Port(), from, 20));
    }
    std::this_thread::sleep_for(200ms);

    // Its form comes well after its headers, as on a slow link.
    for (int client = 0; client < 5; ++client) {
        const Client slow(server.Port());
        slow.Send(Request.substr(0, Request.size() - 2));
        std::this_thread::sleep_for(300ms);
        slow.Send("ab");
        EXPECT_EQ(slow.ReceiveAll(), "ab") << client;
    }
    // The crowd pressed all the while.
    EXPECT_GT(crowds[0]->LetGo() + crowds[1]->LetGo(), 100);
    crowds.clear();
}

TEST(ConnectionLoop, ACrowdThatDawdlesAfterItsHeadersCannotKeepOutANewRequest) {
    const ListeningLoop server(500ms);
    // All from one address: headers that hold on to every connection, and then newcomers.
    std::vector<std::unique_ptr<Client>> held;
    for (int client = 0; client < 8; ++client) {
        held.push_back(std::make_unique<Client>(server.Port()));
        held.back()->Send(Request.substr(0, Request.size() - 2));
    }
    std::this_thread::sleep_for(100ms);

    for (int client = 0; client < 5; ++client) {
        const Client normal(server.Port());
        // Another comes between its connect and its request's first bytes.
        std::this_thread::sleep_for(20ms);
        held.push_back(std::make_unique<Client>(server.Port()));
        std::this_thread::sleep_for(20ms);
        normal.Send(Request);
        EXPECT_EQ(normal.ReceiveAll(), "ab") << client;
    }
}

} // namespace
} // namespace localserver
