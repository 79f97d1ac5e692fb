// What a crowd of connections may hold of the loop that gathers their requests.

#include "localserver/ConnectionLoop.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <mutex>

namespace localserver {
namespace {

using namespace std::chrono_literals;

constexpr ConnectionLoop::Limits Limits{
    .deadline = 5s, .patience = 1s, .connections = 3, .headerBytes = 200, .bodyBytes = 20};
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

} // namespace
} // namespace localserver
