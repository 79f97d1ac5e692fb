#include "localserver/ConnectionLoop.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace localserver {
namespace {

using namespace std::chrono_literals;

/// Accepted before the other connections have their turn again.
constexpr std::size_t AcceptsAtOnce = 1'024;
/// While every place is taken, how soon the loop looks again whether a reply that is on its way has arrived, and so
/// freed its place: a turn of loopback takes microseconds, and of a real network milliseconds.
constexpr auto DeliveryCheck = 2ms;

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

int MillisecondsUntil(ConnectionLoop::Clock::time_point next) {
    if (next == ConnectionLoop::Clock::time_point::max()) {
        return -1;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - ConnectionLoop::Clock::now()).count();
    return static_cast<int>(std::clamp<long>(wait, 0, 60'000));
}

} // namespace

ConnectionLoop::ConnectionLoop(const Limits& limits, Handler handler, int listener)
    : limits_(limits), handler_(std::move(handler)) {
    if (listener >= 0) {
        acceptor_.emplace(listener);
    }
    thread_ = std::jthread([this] { Run(); });
}

ConnectionLoop::~ConnectionLoop() {
    inbox_.End();
    thread_.join();
}

void ConnectionLoop::Adopt(int socket) {
    inbox_.PostConnection(socket);
}

void ConnectionLoop::Reply(int socket, std::string reply) {
    inbox_.PostReply(socket, std::move(reply));
}

void ConnectionLoop::StopGathering() {
    inbox_.StopGathering();
}

void ConnectionLoop::Run() {
    std::vector<pollfd> ready;
    std::vector<int> due;
    while (ReadMail()) {
        ready.assign(1, {.fd = inbox_.WakeDescriptor(), .events = POLLIN, .revents = 0});
        auto next = Clock::time_point::max();
        for (const auto& [socket, connection] : connections_) {
            if (const short events = connection.Events(); events != 0) {
                ready.push_back({.fd = socket, .events = events, .revents = 0});
            }
            next = std::min(next, connection.Due());
        }
        const bool isListening = acceptor_ && !hasStoppedGathering_;
        if (isListening && !isFull_) {
            ready.push_back({.fd = acceptor_->Descriptor(), .events = POLLIN, .revents = 0});
        } else if (isListening) {
            next = std::min(next, Clock::now() + DeliveryCheck);
        }
        if (poll(ready.data(), ready.size(), MillisecondsUntil(next)) < 0 && errno != EINTR) {
            continue;
        }
        const auto now = Clock::now();
        bool hasNewcomers = false;
        for (auto entry = ready.begin() + 1; entry != ready.end(); ++entry) {
            if (entry->revents == 0) {
                continue;
            }
            if (acceptor_ && entry->fd == acceptor_->Descriptor()) {
                hasNewcomers = true;
                continue;
            }
            Connection& connection = connections_.at(entry->fd);
            Settle(entry->fd, connection, connection.Serve(entry->revents, now));
        }
        // Last, since making room closes connections that the list above may still name.
        if (isListening && (hasNewcomers || isFull_)) {
            AcceptWaiting();
        }
        due.clear();
        for (const auto& [socket, connection] : connections_) {
            if (connection.Due() <= now) {
                due.push_back(socket);
            }
        }
        for (const int socket : due) {
            Connection& connection = connections_.at(socket);
            Settle(socket, connection, connection.Expire(now));
        }
    }
}

bool ConnectionLoop::ReadMail() {
    LoopInbox::Mail mail = inbox_.Take();
    if (mail.isToStopGathering && !hasStoppedGathering_) {
        std::vector<int> gathering;
        for (const auto& [socket, connection] : connections_) {
            if (connection.CurrentPhase() == Connection::Phase::Gathering) {
                gathering.push_back(socket);
            }
        }
        for (const int socket : gathering) {
            Close(socket);
        }
        hasStoppedGathering_ = true;
        inbox_.ConfirmStoppedGathering();
    }
    const auto now = Clock::now();
    for (auto& [socket, reply] : mail.replies) {
        Connection& connection = connections_.at(socket);
        connection.StartReply(std::move(reply), now);
        Settle(socket, connection, std::nullopt);
    }
    for (const int socket : mail.connections) {
        Admit(socket);
    }
    return !mail.isToEnd || !connections_.empty();
}

void ConnectionLoop::AcceptWaiting() {
    isFull_ = false;
    const auto lookedAt = Clock::now();
    for (std::size_t taken = 0; taken < AcceptsAtOnce; ++taken) {
        // Room first, so that the descriptors held never go past the limit; and for several that wait at once, so
        // that a crowd costs one look over the connections and not one each. At most a sixteenth of the limit, as
        // the ranks change with each that goes.
        const std::size_t most = std::max<std::size_t>(limits_.connections / 16, 1);
        if (connections_.size() >= limits_.connections &&
            MakeRoom(std::min(acceptor_->Waiting(), most), lookedAt) == 0) {
            // Every connection is being answered or sending its reply, and the newcomers wait in the queue until one
            // is done; or those that were to go had sent their requests meanwhile, and the rest wait for the next turn.
            isFull_ = candidates_.empty();
            return;
        }
        const int socket = acceptor_->AcceptOne();
        if (socket < 0) {
            return;
        }
        Admit(socket);
    }
}

void ConnectionLoop::Admit(int socket) {
    if (hasStoppedGathering_ || (connections_.size() >= limits_.connections && MakeRoom(1) == 0)) {
        close(socket);
        return;
    }
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    const auto now = Clock::now();
    auto [entry, isNew] = connections_.try_emplace(socket, socket, AddressOf(socket), limits_, now);
    // A normal request has mostly come by now. Taken at once, it leaves room to spare before a crowd that arrives
    // with it could push it out.
    Settle(socket, entry->second, entry->second.Serve(POLLIN, now));
}

std::size_t ConnectionLoop::MakeRoom(std::size_t count, Clock::time_point lookedAt) {
    const auto now = Clock::now();
    candidates_.clear();
    peers_.clear();
    for (const auto& [socket, connection] : connections_) {
        if (const auto rank = EvictionRank::Of(connection, limits_, now)) {
            candidates_.emplace_back(*rank, socket);
            ++peers_[connection.Address()][rank->Group()];
        }
    }
    for (auto& [rank, socket] : candidates_) {
        rank = rank.AmongPeers(peers_[connections_.at(socket).Address()][rank.Group()]);
    }
    count = std::min(count, candidates_.size());
    const auto chosen = candidates_.begin() + static_cast<std::ptrdiff_t>(count);
    std::nth_element(candidates_.begin(), chosen, candidates_.end(),
                     [](const auto& first, const auto& second) { return first.first < second.first; });
    std::size_t went = 0;
    for (auto candidate = candidates_.begin(); candidate != chosen; ++candidate) {
        const int socket = candidate->second;
        Connection& connection = connections_.at(socket);
        if (connection.Admitted() >= lookedAt || connection.Received() == 0) {
            // Taken in since the sockets were last looked at, or silent so far, its request may well have come since
            // it was last read, in a crowd that comes faster than one turn takes; and closed then, it would be reset.
            Settle(socket, connection, connection.Serve(POLLIN, now));
            if (!connections_.contains(socket)) {
                ++went;
                continue;
            }
            if (connection.CurrentPhase() != Connection::Phase::Gathering || connection.Received() != 0) {
                continue;
            }
        }
        Close(socket);
        ++went;
    }
    return went;
}

void ConnectionLoop::Settle(int socket, Connection& connection, std::optional<Reading> reading) {
    if (reading) {
        handler_({.socket = socket, .reading = *reading, .message = connection.TakeRequest()});
    } else if (connection.CurrentPhase() == Connection::Phase::Over) {
        Close(socket);
    }
}

void ConnectionLoop::Close(int socket) {
    // Which closes its socket.
    connections_.erase(socket);
}

} // namespace localserver
