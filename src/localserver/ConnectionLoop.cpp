#include "localserver/ConnectionLoop.h"

#include "localserver/HttpReply.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <tuple>

namespace localserver {
namespace {

namespace http = boost::beast::http;
using namespace std::chrono_literals;

constexpr std::string_view GoOn = "HTTP/1.1 100 Continue\r\n\r\n";
/// Taken from the listening socket before the other connections have their turn again.
constexpr std::size_t AcceptsAtOnce = 1'024;
/// How long the listening socket is left alone when no connection can be taken in.
constexpr auto DescriptorPause = 50ms;

std::string AddressOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return {};
    }
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        return {reinterpret_cast<const char*>(&inet.sin_addr), sizeof(inet.sin_addr)};
    }
    if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        return {reinterpret_cast<const char*>(&inet6.sin6_addr), sizeof(inet6.sin6_addr)};
    }
    return {};
}

using Buffer = std::array<char, 4'096>;

/// What `ReceiveSome` gives when the client has sent nothing more for now.
constexpr ssize_t NothingYet = -2;

/// The bytes taken, 0 once the client has closed its end, or -1 when the connection has failed.
ssize_t ReceiveSome(int socket, Buffer& buffer) {
    for (;;) {
        const ssize_t received = recv(socket, buffer.data(), buffer.size(), 0);
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return NothingYet;
        }
        return received;
    }
}

bool IsOutOfDescriptors(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

} // namespace

ConnectionLoop::ConnectionLoop(const Limits& limits, Handler handler, int listener)
    : limits_(limits),
      handler_(std::move(handler)),
      listener_(listener),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      thread_([this] { Run(); }) {}

ConnectionLoop::~ConnectionLoop() {
    {
        const std::scoped_lock lock(mutex_);
        isToStopGathering_ = true;
        isEnding_ = true;
    }
    Wake();
    thread_.join();
    close(wake_);
}

void ConnectionLoop::Admit(int socket) {
    {
        const std::scoped_lock lock(mutex_);
        arrived_.push_back(socket);
    }
    Wake();
}

void ConnectionLoop::Reply(int socket, std::string reply) {
    {
        const std::scoped_lock lock(mutex_);
        replies_.emplace_back(socket, std::move(reply));
    }
    Wake();
}

void ConnectionLoop::StopGathering() {
    std::unique_lock lock(mutex_);
    isToStopGathering_ = true;
    Wake();
    stoppedGathering_.wait(lock, [this] { return hasStoppedGathering_; });
}

void ConnectionLoop::Wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof(one));
}

void ConnectionLoop::Run() {
    std::vector<pollfd> ready;
    std::vector<int> due;
    while (TakeInbox()) {
        ready.assign(1, {.fd = wake_, .events = POLLIN, .revents = 0});
        auto next = Clock::time_point::max();
        for (const auto& [socket, client] : clients_) {
            if (client.phase != Phase::Answering) {
                ready.push_back({.fd = socket,
                                 .events = static_cast<short>(client.phase == Phase::Sending ? POLLOUT : POLLIN),
                                 .revents = 0});
                next = std::min({next, client.deadline, client.heard + limits_.patience});
            }
        }
        const bool isListening = listener_ >= 0 && !hasStoppedGathering_;
        if (isListening && Clock::now() >= acceptsAgain_) {
            ready.push_back({.fd = listener_, .events = POLLIN, .revents = 0});
        } else if (isListening) {
            next = std::min(next, acceptsAgain_);
        }
        const auto wait =
            next == Clock::time_point::max()
                ? -1
                : std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count());
        if (poll(ready.data(), ready.size(), static_cast<int>(wait)) < 0 && errno != EINTR) {
            continue;
        }
        if (ready[0].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto taken = read(wake_, &count, sizeof(count));
        }
        bool hasNewcomers = false;
        for (auto entry = ready.begin() + 1; entry != ready.end(); ++entry) {
            if (entry->revents == 0) {
                continue;
            }
            if (entry->fd == listener_) {
                hasNewcomers = true;
                continue;
            }
            Client& client = clients_.at(entry->fd);
            if (client.phase == Phase::Gathering) {
                Receive(entry->fd, client);
            } else if (client.phase == Phase::Sending) {
                Send(entry->fd, client);
            } else {
                Drain(entry->fd);
            }
        }
        // Last, since making room closes connections that the list above may still name.
        if (hasNewcomers) {
            Accept();
        }
        const auto now = Clock::now();
        due.clear();
        for (const auto& [socket, client] : clients_) {
            if (client.phase != Phase::Answering &&
                (now >= client.deadline || now >= client.heard + limits_.patience)) {
                due.push_back(socket);
            }
        }
        for (const int socket : due) {
            Expire(socket, clients_.at(socket));
        }
    }
}

bool ConnectionLoop::TakeInbox() {
    std::vector<int> arrived;
    std::vector<std::pair<int, std::string>> replies;
    bool isEnding = false;
    {
        const std::scoped_lock lock(mutex_);
        arrived.swap(arrived_);
        replies.swap(replies_);
        isEnding = isEnding_;
        if (isToStopGathering_ && !hasStoppedGathering_) {
            std::vector<int> gathering;
            for (const auto& [socket, client] : clients_) {
                if (client.phase == Phase::Gathering) {
                    gathering.push_back(socket);
                }
            }
            for (const int socket : gathering) {
                Close(socket);
            }
            hasStoppedGathering_ = true;
            stoppedGathering_.notify_all();
        }
    }
    for (auto& [socket, reply] : replies) {
        if (reply.empty()) {
            Close(socket);
        } else {
            StartSending(clients_.at(socket), std::move(reply));
        }
    }
    for (const int socket : arrived) {
        TakeIn(socket);
    }
    return !isEnding || !clients_.empty();
}

void ConnectionLoop::Accept() {
    for (std::size_t taken = 0; taken < AcceptsAtOnce; ++taken) {
        // Room first, so that the descriptors held never go past the limit; and for all that wait at once, so that a
        // crowd costs one look over the connections and not one each.
        if (clients_.size() >= limits_.connections && MakeRoom(Waiting()) == 0) {
            // Every connection is being answered: the newcomers wait in the listen queue meanwhile.
            acceptsAgain_ = Clock::now() + DescriptorPause;
            return;
        }
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (IsOutOfDescriptors(errno)) {
                acceptsAgain_ = Clock::now() + DescriptorPause;
            }
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        TakeIn(socket);
    }
}

std::size_t ConnectionLoop::Waiting() const {
    // For a listening socket, the system counts there what waits in its queue.
    tcp_info info{};
    socklen_t length = sizeof(info);
    const bool isKnown = getsockopt(listener_, IPPROTO_TCP, TCP_INFO, &info, &length) == 0;
    const std::size_t most = std::max<std::size_t>(limits_.connections / 16, 1);
    return std::clamp<std::size_t>(isKnown ? info.tcpi_unacked : 1, 1, most);
}

void ConnectionLoop::TakeIn(int socket) {
    if (hasStoppedGathering_) {
        close(socket);
        return;
    }
    if (clients_.size() >= limits_.connections && MakeRoom(1) == 0) {
        close(socket);
        return;
    }
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    const auto now = Clock::now();
    auto parser = std::make_unique<Parser>();
    parser->header_limit(static_cast<std::uint32_t>(limits_.headerBytes));
    parser->body_limit(limits_.bodyBytes);
    parser->eager(true);
    std::string address = AddressOf(socket);
    const std::size_t* held = &++held_[address];
    auto [entry, isNew] = clients_.emplace(socket, Client{.number = admitted_++,
                                                          .address = std::move(address),
                                                          .held = held,
                                                          .parser = std::move(parser),
                                                          .deadline = now + limits_.deadline,
                                                          .heard = now});
    // A normal request has mostly come by now. Taken at once, it leaves room to spare before a crowd that arrives
    // with it could push it out.
    Receive(socket, entry->second);
}

std::size_t ConnectionLoop::MakeRoom(std::size_t count) {
    // The least of these go: a connection whose reply has gone, then the address that holds the most, then one that
    // has said nothing for a while, then the first to come.
    const auto now = Clock::now();
    candidates_.clear();
    for (const auto& [socket, client] : clients_) {
        if (client.phase == Phase::Gathering || client.phase == Phase::Closing) {
            const bool isSilent = !client.hasSpoken && now - client.heard >= limits_.greeting;
            candidates_.push_back(
                {std::make_tuple(client.phase != Phase::Closing, ~*client.held, !isSilent, client.number), socket});
        }
    }
    count = std::min(count, candidates_.size());
    std::nth_element(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(count), candidates_.end());
    for (std::size_t chosen = 0; chosen < count; ++chosen) {
        Close(candidates_[chosen].second);
    }
    return count;
}

void ConnectionLoop::Receive(int socket, Client& client) {
    Buffer buffer{};
    for (;;) {
        const ssize_t received = ReceiveSome(socket, buffer);
        if (received == NothingYet) {
            return;
        }
        if (received <= 0) {
            // Once its headers have come, a client that ends early is told that its body is cut short.
            if (received == 0 && client.parser->is_header_done()) {
                HandOver(socket, client, Reading::CutShort);
            } else {
                Close(socket);
            }
            return;
        }
        client.heard = Clock::now();
        client.hasSpoken = true;
        client.bytes.append(buffer.data(), static_cast<std::size_t>(received));
        Parse(socket, client);
        if (client.phase != Phase::Gathering) {
            return;
        }
    }
}

void ConnectionLoop::Parse(int socket, Client& client) {
    Parser& parser = *client.parser;
    boost::beast::error_code error;
    // The parser takes the headers only once they are whole, and then as much of the body as has come.
    while (!client.bytes.empty() && !parser.is_done()) {
        const std::size_t taken = parser.put(boost::asio::buffer(client.bytes), error);
        client.bytes.erase(0, taken);
        if (error || taken == 0) {
            break;
        }
    }
    if (error == http::error::header_limit) {
        StartSending(client, HttpReply(Status::HeadersTooLarge, "The request's headers are too long."));
    } else if (error == http::error::body_limit) {
        HandOver(socket, client, Reading::TooLarge);
    } else if (error && error != http::error::need_more) {
        HandOver(socket, client, Reading::Unreadable);
    } else if (parser.is_done()) {
        HandOver(socket, client, Reading::Whole);
    } else if (client.bytes.size() > limits_.headerBytes + limits_.bodyBytes) {
        // Only a line of the body that never ends, such as a chunk's, could hold so much.
        HandOver(socket, client, Reading::Unreadable);
    } else if (parser.is_header_done() && !client.hasContinued &&
               boost::beast::iequals(parser.get()[http::field::expect], "100-continue")) {
        client.hasContinued = true;
        // The socket has room for so little on a new connection.
        send(socket, GoOn.data(), GoOn.size(), MSG_NOSIGNAL);
    }
}

void ConnectionLoop::HandOver(int socket, Client& client, Reading reading) {
    client.phase = Phase::Answering;
    client.bytes.clear();
    handler_({.socket = socket, .reading = reading, .message = client.parser->release()});
}

void ConnectionLoop::StartSending(Client& client, std::string reply) {
    const auto now = Clock::now();
    client.phase = Phase::Sending;
    client.bytes = std::move(reply);
    client.sent = 0;
    client.deadline = now + limits_.deadline;
    client.heard = now;
}

void ConnectionLoop::Send(int socket, Client& client) {
    while (client.sent < client.bytes.size()) {
        const ssize_t sent =
            send(socket, client.bytes.data() + client.sent, client.bytes.size() - client.sent, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        if (sent < 0) {
            Close(socket);
            return;
        }
        client.sent += static_cast<std::size_t>(sent);
        client.heard = Clock::now();
    }
    // Closed with unread input, the connection would be reset, and a reset can overtake the reply on its way. So
    // this end is only shut, and what still comes is dropped until the client closes its own or its time is up.
    shutdown(socket, SHUT_WR);
    client.phase = Phase::Closing;
    client.bytes.clear();
    client.bytes.shrink_to_fit();
    client.deadline = client.heard + limits_.patience;
    Drain(socket);
}

void ConnectionLoop::Drain(int socket) {
    Buffer buffer{};
    ssize_t received = 0;
    while ((received = ReceiveSome(socket, buffer)) > 0) {
    }
    if (received != NothingYet) {
        Close(socket);
    }
}

void ConnectionLoop::Expire(int socket, Client& client) {
    if (client.phase == Phase::Gathering && client.parser->is_header_done()) {
        HandOver(socket, client, Reading::CutShort);
    } else {
        Close(socket);
    }
}

void ConnectionLoop::Close(int socket) {
    const auto client = clients_.find(socket);
    if (client != clients_.end()) {
        const auto held = held_.find(client->second.address);
        if (--held->second == 0) {
            held_.erase(held);
        }
        clients_.erase(client);
    }
    close(socket);
}

} // namespace localserver
