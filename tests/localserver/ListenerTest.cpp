// The server over real sockets, with clients that take their time.

#include "engine/time/VirtualClock.h"
#include "localserver/LocalServer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace localserver {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::StartsWith;

constexpr double DeadlineSeconds = std::chrono::duration<double>(LocalServer::RequestDeadline).count();
/// Far beyond any deadline of the server's, so that only a fault lets a client wait this long.
constexpr auto GiveUp = 30s;

const std::string Form = "language=English&app_ver=1.1.0&model=m&legal_ver=0";
const std::string Head = "POST /Android/Main/Register HTTP/1.1\r\nHost: localhost\r\n"
                         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: ";

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class Socket {
public:
    explicit Socket(const std::string& url) : descriptor_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(descriptor_); }

    bool Send(std::string_view bytes) const {
        return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Takes what comes within `wait`; false once the server has closed the connection.
    bool Receive(std::chrono::milliseconds wait, std::string& received) const {
        pollfd ready{.fd = descriptor_, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) {
            return true;
        }
        std::array<char, 4'096> bytes{};
        const ssize_t count = recv(descriptor_, bytes.data(), bytes.size(), 0);
        received.append(bytes.data(), std::max<ssize_t>(count, 0));
        return count > 0;
    }

    /// What comes before the server closes the connection, or until `limit`.
    std::string ReceiveAll(Clock::duration limit) const {
        const auto end = Clock::now() + limit;
        std::string received;
        while (Clock::now() < end && Receive(10ms, received)) {
        }
        return received;
    }

private:
    int descriptor_;
};

/// A client that sends what it has at once, and then one byte every half second for as long as the server listens.
struct Dripper {
    Dripper(const std::string& url, std::string atOnce, std::string text)
        : thread([this, url, atOnce = std::move(atOnce), text = std::move(text)] {
              const Socket socket(url);
              const auto start = Clock::now();
              socket.Send(atOnce);
              for (std::size_t sent = 0; Clock::now() - start < GiveUp; ++sent) {
                  if (!socket.Send(text.substr(sent % text.size(), 1)) || !socket.Receive(500ms, received)) {
                      break;
                  }
              }
              heldFor = SecondsSince(start);
          }) {}

    std::string received;
    double heldFor = 0;
    std::jthread thread;
};

TEST(LocalServerOverSockets, SlowClientsHoldUpNeitherOthersNorAShutdown) {
    const support::TemporaryFolder folder;
    const engine::VirtualClock clock;
    std::optional<LocalServer> server{std::in_place, LocalServer::Options{.dataFolder = folder.PathOf("server")},
                                      clock};
    const std::string url = server->Url();

    // Half of them trickle their headers, half the body that their headers announce.
    std::vector<std::unique_ptr<Dripper>> drippers;
    for (int client = 0; client < 8; ++client) {
        const bool hasHeaders = client % 2 == 0;
        drippers.push_back(std::make_unique<Dripper>(url, hasHeaders ? Head + "9999\r\n\r\n" : "",
                                                     hasHeaders ? std::string(9'999, 'p') : Head));
    }
    std::vector<std::unique_ptr<Socket>> silent;
    for (int client = 0; client < 40; ++client) {
        silent.push_back(std::make_unique<Socket>(url));
    }
    std::this_thread::sleep_for(200ms);

    const auto asked = Clock::now();
    const Socket normal(url);
    normal.Send(Head + std::to_string(Form.size()) + "\r\n\r\n" + Form);
    const std::string reply = normal.ReceiveAll(LocalServer::RequestDeadline);
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 200"));
    // Before the deadline that lets the dripping ones go.
    EXPECT_LT(SecondsSince(asked), DeadlineSeconds);

    // Nor does a shutdown wait for them longer than their deadline.
    const auto stopped = Clock::now();
    server.reset();
    EXPECT_LT(SecondsSince(stopped), 2 * DeadlineSeconds);
    for (const auto& dripper : drippers) {
        dripper->thread.join();
        EXPECT_LT(dripper->heldFor, std::chrono::duration<double>(GiveUp).count() / 2);
    }
    // One whose headers came in time is told that its form is cut short.
    EXPECT_THAT(drippers[0]->received, StartsWith("HTTP/1.1 400"));
}

} // namespace
} // namespace localserver
