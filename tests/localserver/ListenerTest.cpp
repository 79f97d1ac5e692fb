// The server over real sockets, with clients that take their time.

#include "engine/core/Failure.h"
#include "engine/time/VirtualClock.h"
#include "localserver/LocalServer.h"
#include "support/AwaitThat.h"
#include "support/IdleCrowd.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <latch>
#include <thread>

namespace localserver {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::StartsWith;

constexpr double DeadlineSeconds = std::chrono::duration<double>(LocalServer::RequestDeadline).count();
/// How long the game waits for a reply to a request that needs one.
constexpr double GameTimeoutSeconds = 10;
/// Far beyond any deadline of the server's, so that only a fault lets a client wait this long.
constexpr auto GiveUp = 30s;

const std::string Form = "language=English&app_ver=1.1.0&model=m&legal_ver=0";
const std::string Head = "POST /Android/Main/Register HTTP/1.1\r\nHost: localhost\r\n"
                         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: ";

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

sockaddr_in AddressOf(const std::string& url) {
    return {.sin_family = AF_INET,
            .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

std::string NormalRequest() {
    return Head + std::to_string(Form.size()) + "\r\n\r\n" + Form;
}

std::string Hex(std::size_t number) {
    std::array<char, 16> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number, 16).ptr};
}

class Socket {
public:
    /// With `isAtOnce`, it returns while the connection is still being made.
    explicit Socket(const std::string& url, bool isAtOnce = false)
        : descriptor_(::socket(AF_INET, SOCK_STREAM | (isAtOnce ? SOCK_NONBLOCK : 0), 0)) {
        const sockaddr_in address = AddressOf(url);
        const int result = connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        EXPECT_TRUE(result == 0 || (isAtOnce && errno == EINPROGRESS));
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(descriptor_); }

    /// Waits for the connection, and then goes on blocking.
    bool AwaitConnected() const {
        pollfd ready{.fd = descriptor_, .events = POLLOUT, .revents = 0};
        if (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(GiveUp).count())) != 1) {
            return false;
        }
        int error = 0;
        socklen_t length = sizeof(error);
        getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &length);
        fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
        return error == 0;
    }

    /// How often this side has had to send something again, its first handshake included.
    unsigned Retransmissions() const {
        tcp_info info{};
        socklen_t length = sizeof(info);
        getsockopt(descriptor_, IPPROTO_TCP, TCP_INFO, &info, &length);
        return info.tcpi_total_retrans;
    }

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

    /// Like `ReceiveAll`, but false where the connection ended in a reset rather than the server's close.
    bool EndsInOrder(std::string& received) const {
        const auto end = Clock::now() + GiveUp;
        pollfd ready{.fd = descriptor_, .events = POLLIN, .revents = 0};
        while (Clock::now() < end && poll(&ready, 1, 10) >= 0) {
            std::array<char, 4'096> bytes{};
            const ssize_t count = recv(descriptor_, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN)) {
                // The data that came before a reset can still be read, but the connection is then closed outright.
                tcp_info info{};
                socklen_t length = sizeof(info);
                getsockopt(descriptor_, IPPROTO_TCP, TCP_INFO, &info, &length);
                return count == 0 && info.tcpi_state == TCP_CLOSE_WAIT;
            }
            received.append(bytes.data(), std::max<ssize_t>(count, 0));
        }
        return false;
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
              hasBegun.test_and_set();
              hasBegun.notify_all();
              for (std::size_t sent = 0; Clock::now() - start < GiveUp; ++sent) {
                  if (!socket.Send(text.substr(sent % text.size(), 1)) || !socket.Receive(500ms, received)) {
                      break;
                  }
              }
              heldFor = SecondsSince(start);
              hasEnded = true;
          }) {
        hasBegun.wait(false);
    }

    std::string received;
    double heldFor = 0;
    std::atomic_flag hasBegun;
    std::atomic<bool> hasEnded = false;
    std::jthread thread;
};

TEST(LocalServerOverSockets, AnswersEachKindOfRequestOnceItIsWhole) {
    const support::TemporaryFolder folder;
    const engine::VirtualClock clock;
    const LocalServer server({.dataFolder = folder.PathOf("server")}, clock);
    const std::string formHead = "POST /Android/Main/Register HTTP/1.1\r\nHost: localhost\r\n"
                                 "Content-Type: application/x-www-form-urlencoded\r\n";
    struct Case {
        const char* what;
        /// Sent one after another, a moment apart.
        std::vector<std::string> pieces;
        const char* reply;
    };
    const std::vector<Case> cases = {
        {"a form in pieces",
         {Head, std::to_string(Form.size()) + "\r\n\r\n", Form.substr(0, 9), Form.substr(9)},
         "HTTP/1.1 200"},
        {"a chunked form",
         {formHead + "Transfer-Encoding: chunked\r\n\r\n", Hex(Form.size()) + "\r\n" + Form + "\r\n0\r\n\r\n"},
         "HTTP/1.1 200"},
        // Told to go on once, and not again when it is answered.
        {"a form that waits to go on",
         {formHead + "Expect: 100-continue\r\nContent-Length: " + std::to_string(Form.size()) + "\r\n\r\n", Form},
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200"},
        {"a body past the limit, refused at once", {Head + "99999\r\n\r\n"}, "HTTP/1.1 413"},
        // Whichever length a reader took, it would read the form differently.
        {"two different lengths",
         {Head + std::to_string(Form.size()) + "\r\nContent-Length: 9\r\n\r\n" + Form},
         "HTTP/1.1 400"},
        {"a length with a sign", {Head + "+" + std::to_string(Form.size()) + "\r\n\r\n" + Form}, "HTTP/1.1 400"},
        {"the same length twice",
         {Head + std::to_string(Form.size()) + "\r\nContent-Length: " + std::to_string(Form.size()) + "\r\n\r\n" +
          Form},
         "HTTP/1.1 200"},
        {"not a form", {"GET /Android/Main/Register HTTP/1.1\r\nHost: localhost\r\n\r\n"}, "HTTP/1.1 400"},
        {"headers too long", {Head + "9\r\nCookie: " + std::string(9'000, 'c')}, "HTTP/1.1 431"},
    };
    for (const Case& test : cases) {
        const Socket client(server.Url());
        std::string received;
        for (const std::string& piece : test.pieces) {
            client.Send(piece);
            client.Receive(50ms, received);
        }
        received += client.ReceiveAll(GiveUp);
        EXPECT_THAT(received, StartsWith(test.reply)) << test.what;
    }
}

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

    const Socket normal(url);
    normal.Send(NormalRequest());
    const std::string reply = normal.ReceiveAll(GiveUp);
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 200"));
    // Before the deadline that lets the dripping ones go.
    for (const auto& dripper : drippers) {
        EXPECT_FALSE(dripper->hasEnded);
    }

    // They are let go at their deadline, and one whose headers came in time is told that its form is cut short.
    const double heldAtMost = std::chrono::duration<double>(GiveUp).count() / 2;
    for (const auto& dripper : drippers) {
        dripper->thread.join();
        EXPECT_LT(dripper->heldFor, heldAtMost);
    }
    EXPECT_THAT(drippers[0]->received, StartsWith("HTTP/1.1 400"));

    // Nor does a shutdown wait for one under way longer than its deadline.
    Dripper late(url, Head + "9999\r\n\r\n", std::string(9'999, 'p'));
    const auto stopped = Clock::now();
    server.reset();
    EXPECT_LT(SecondsSince(stopped), 2 * DeadlineSeconds);
    late.thread.join();
    EXPECT_LT(late.heldFor, heldAtMost);
}

TEST(LocalServerOverSockets, TakesABurstOfConnectionsWithoutMakingAnyRetry) {
    const support::TemporaryFolder folder;
    const engine::VirtualClock clock;
    const LocalServer server({.dataFolder = folder.PathOf("server")}, clock);

    // From several threads, so that the connections come faster than one thread could take them.
    constexpr int Threads = 4;
    constexpr int Clients = 250;
    std::vector<std::unique_ptr<Socket>> burst(Clients);
    std::atomic<int> connected = 0;
    std::atomic<unsigned> retransmissions = 0;
    {
        std::latch start(Threads);
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            threads.emplace_back([&, thread] {
                start.arrive_and_wait();
                for (int client = thread; client < Clients; client += Threads) {
                    burst[client] = std::make_unique<Socket>(server.Url(), true);
                }
                // Each request as soon as its connection is there, as a client sends it.
                for (int client = thread; client < Clients; client += Threads) {
                    connected += burst[client]->AwaitConnected() ? 1 : 0;
                    // A connection that the server had no room for waits a whole second before it tries again.
                    retransmissions += burst[client]->Retransmissions();
                    burst[client]->Send(NormalRequest());
                }
            });
        }
    }
    ASSERT_EQ(connected, Clients);
    int answered = 0;
    for (const auto& client : burst) {
        answered += client->ReceiveAll(GiveUp).starts_with("HTTP/1.1 200") ? 1 : 0;
    }
    EXPECT_EQ(retransmissions.load(), 0U);
    EXPECT_EQ(answered, Clients);
}

/// Clients that send their headers at once and then one byte of their body every half second, from one thread.
class DrippingCrowd {
public:
    DrippingCrowd(const std::string& url, int size)
        : thread_([this, url, size](const std::stop_token& stop) {
              std::vector<std::unique_ptr<Socket>> crowd;
              for (int client = 0; client < size; ++client) {
                  crowd.push_back(std::make_unique<Socket>(url));
                  crowd.back()->Send(Head + "9999\r\n\r\n");
              }
              ready_.test_and_set();
              ready_.notify_all();
              while (!stop.stop_requested()) {
                  for (const auto& client : crowd) {
                      client->Send("p");
                  }
                  std::this_thread::sleep_for(500ms);
              }
          }) {
        ready_.wait(false);
    }

private:
    std::atomic_flag ready_;
    std::jthread thread_;
};

TEST(LocalServerOverSockets, AnswersANormalRequestInTimeWhileACrowdDripsItsBodies) {
    const support::TemporaryFolder folder;
    const engine::VirtualClock clock;
    const LocalServer server({.dataFolder = folder.PathOf("server")}, clock);
    const DrippingCrowd crowd(server.Url(), 200);
    std::this_thread::sleep_for(200ms);

    const auto asked = Clock::now();
    const Socket normal(server.Url());
    normal.Send(NormalRequest());
    EXPECT_THAT(normal.ReceiveAll(GiveUp), StartsWith("HTTP/1.1 200"));
    EXPECT_LT(SecondsSince(asked), GameTimeoutSeconds);
}

/// A server in a process of its own, whose descriptors are limited as a small host's may be, until it is destroyed.
class LimitedServer {
public:
    LimitedServer(const std::string& folder, rlim_t descriptors) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        child_ = fork();
        if (child_ == 0) {
            close(ends[0]);
            const rlimit limit{.rlim_cur = descriptors, .rlim_max = descriptors};
            setrlimit(RLIMIT_NOFILE, &limit);
            const engine::VirtualClock clock;
            std::optional<LocalServer> server;
            std::string said;
            try {
                server.emplace(LocalServer::Options{.dataFolder = folder}, clock);
                said = server->Url() + "\n" + server->RoomNotice().value_or("") + "\n";
            } catch (const engine::Failure& failure) {
                said = std::string("\n") + failure.what() + "\n";
            }
            [[maybe_unused]] const auto written = write(ends[1], said.data(), said.size());
            // Until the test ends it.
            for (;;) {
                pause();
            }
        }
        close(ends[1]);
        control_ = ends[0];
        std::string said;
        std::array<char, 512> bytes{};
        ssize_t taken = 0;
        while (std::count(said.begin(), said.end(), '\n') < 2 &&
               (taken = read(control_, bytes.data(), bytes.size())) > 0) {
            said.append(bytes.data(), static_cast<std::size_t>(taken));
        }
        const auto end = said.find('\n');
        url_ = said.substr(0, end);
        if (end != std::string::npos) {
            notice_ = said.substr(end + 1, said.find('\n', end + 1) - end - 1);
        }
    }
    LimitedServer(const LimitedServer&) = delete;
    LimitedServer& operator=(const LimitedServer&) = delete;
    ~LimitedServer() {
        close(control_);
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }

    /// Empty when it did not start.
    const std::string& Url() const { return url_; }
    int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }
    /// What it says of its limit when it starts, or why it did not.
    const std::string& Notice() const { return notice_; }

private:
    pid_t child_ = -1;
    int control_ = -1;
    std::string url_;
    std::string notice_;
};

TEST(LocalServerOverSockets, HoldsNoMoreConnectionsThanItsDescriptorsAllow) {
    const support::TemporaryFolder folder;
    const LimitedServer server(folder.PathOf("server"), 256);
    ASSERT_FALSE(server.Url().empty());
    const support::IdleCrowd crowd(server.Port(), "127.0.0.2", 400);
    // The crowd is larger than the connections that fit.
    ASSERT_TRUE(support::AwaitThat([&] { return crowd.LetGo() > 0; }));

    int answered = 0;
    unsigned retransmissions = 0;
    for (int client = 0; client < 50; ++client) {
        const Socket normal(server.Url());
        // A connection that waits for a descriptor to come free is sent again after a second.
        retransmissions += normal.Retransmissions();
        normal.Send(NormalRequest());
        answered += normal.ReceiveAll(GiveUp).starts_with("HTTP/1.1 200") ? 1 : 0;
        retransmissions += normal.Retransmissions();
    }
    EXPECT_EQ(answered, 50);
    EXPECT_EQ(retransmissions, 0U);
}

TEST(LocalServerOverSockets, SaysHowFewConnectionsASmallLimitOfDescriptorsLeavesOrDoesNotStart) {
    const support::TemporaryFolder folder;
    {
        const LimitedServer server(folder.PathOf("server"), 64);
        ASSERT_FALSE(server.Url().empty());
        EXPECT_THAT(server.Notice(), testing::HasSubstr("64 open files"));
        // It still holds a few clients, and a request that comes in two parts beside them.
        const support::IdleCrowd crowd(server.Port(), "127.0.0.2", 5);
        for (int client = 0; client < 5; ++client) {
            const Socket normal(server.Url());
            const std::string request = NormalRequest();
            normal.Send(request.substr(0, request.size() - 9));
            std::this_thread::sleep_for(100ms);
            normal.Send(request.substr(request.size() - 9));
            EXPECT_THAT(normal.ReceiveAll(GiveUp), StartsWith("HTTP/1.1 200")) << client;
        }
        EXPECT_EQ(crowd.LetGo(), 0);
    }
    const LimitedServer unlimited(folder.PathOf("unlimited"), 4'096);
    EXPECT_EQ(unlimited.Notice(), "");
    const LimitedServer tooFew(folder.PathOf("too few"), 24);
    EXPECT_EQ(tooFew.Url(), "");
    EXPECT_THAT(tooFew.Notice(), testing::HasSubstr("24 open files"));
}

TEST(LocalServerOverSockets, ARefusalWithInputStillUnreadIsClosedSoThatItsReplyArrives) {
    const support::TemporaryFolder folder;
    const engine::VirtualClock clock;
    const LocalServer server({.dataFolder = folder.PathOf("server")}, clock);
    struct Case {
        const char* what;
        std::string request;
        const char* reply;
    };
    const std::vector<Case> cases = {
        {"a body past the limit", Head + "99999\r\n\r\n" + std::string(60'000, 'p'), "HTTP/1.1 413"},
        {"headers too long", Head + "9\r\nCookie: " + std::string(60'000, 'c'), "HTTP/1.1 431"},
    };
    for (const Case& test : cases) {
        const Socket client(server.Url());
        client.Send(test.request);
        // As on a real network, where a reset can overtake the reply.
        std::this_thread::sleep_for(200ms);
        std::string received;
        EXPECT_TRUE(client.EndsInOrder(received)) << test.what;
        EXPECT_THAT(received, StartsWith(test.reply)) << test.what;
    }
}

} // namespace
} // namespace localserver
