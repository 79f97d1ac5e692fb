#include "localserver/ConnectionLoop.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace localserver {
namespace {

constexpr std::string_view GoOn = "HTTP/1.1 100 Continue\r\n\r\n";

std::string HeadersTooLarge() {
    constexpr std::string_view text = "The request's headers are too long.";
    return "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + std::string(text);
}

} // namespace

ConnectionLoop::ConnectionLoop(const Limits& limits, Handler handler)
    : limits_(limits),
      handler_(std::move(handler)),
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
                                 .events = static_cast<short>(client.phase == Phase::Gathering ? POLLIN : POLLOUT),
                                 .revents = 0});
                next = std::min({next, client.deadline, client.heard + limits_.patience});
            }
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
        for (auto entry = ready.begin() + 1; entry != ready.end(); ++entry) {
            if (entry->revents == 0) {
                continue;
            }
            Client& client = clients_.at(entry->fd);
            if (client.phase == Phase::Gathering) {
                Receive(entry->fd, client);
            } else {
                Send(entry->fd, client);
            }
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
            std::erase_if(clients_, [](const auto& entry) {
                if (entry.second.phase == Phase::Gathering) {
                    shutdown(entry.first, SHUT_RDWR);
                    close(entry.first);
                    return true;
                }
                return false;
            });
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

void ConnectionLoop::TakeIn(int socket) {
    if (hasStoppedGathering_) {
        close(socket);
        return;
    }
    if (clients_.size() >= limits_.connections) {
        auto oldest = clients_.end();
        for (auto entry = clients_.begin(); entry != clients_.end(); ++entry) {
            if (entry->second.phase == Phase::Gathering &&
                (oldest == clients_.end() || entry->second.number < oldest->second.number)) {
                oldest = entry;
            }
        }
        if (oldest == clients_.end()) {
            close(socket);
            return;
        }
        Close(oldest->first);
    }
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    const auto now = Clock::now();
    auto [entry, isNew] = clients_.emplace(socket, Client{.number = admitted_++,
                                                          .frame = RequestFrame(limits_.request),
                                                          .deadline = now + limits_.deadline,
                                                          .heard = now});
    // A normal request has mostly come by now. Taken at once, it leaves room to spare before a crowd that arrives
    // with it could push it out.
    Receive(socket, entry->second);
}

void ConnectionLoop::Receive(int socket, Client& client) {
    std::array<char, 4'096> buffer{};
    for (;;) {
        const std::size_t room = std::min(buffer.size(), client.frame.MaxBytes() - client.bytes.size());
        const ssize_t received = recv(socket, buffer.data(), room, 0);
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        if (received <= 0) {
            // Once its headers have come, a client that ends early is told that its body is cut short.
            if (received == 0 && client.frame.HasHeaders()) {
                HandOver(socket, client);
            } else {
                Close(socket);
            }
            return;
        }
        client.heard = Clock::now();
        client.bytes.append(buffer.data(), static_cast<std::size_t>(received));
        switch (client.frame.Judge(client.bytes)) {
        case RequestFrame::State::Whole:
            HandOver(socket, client);
            return;
        case RequestFrame::State::HeadersTooLarge:
            StartSending(client, HeadersTooLarge());
            return;
        case RequestFrame::State::Partial:
            if (client.frame.ExpectsContinue() && !client.hasContinued) {
                client.hasContinued = true;
                // The socket has room for so little on a new connection.
                send(socket, GoOn.data(), GoOn.size(), MSG_NOSIGNAL);
            }
            break;
        }
    }
}

void ConnectionLoop::HandOver(int socket, Client& client) {
    client.phase = Phase::Answering;
    handler_({.socket = socket, .bytes = std::move(client.bytes), .hasContinued = client.hasContinued});
    client.bytes.clear();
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
            break;
        }
        client.sent += static_cast<std::size_t>(sent);
        client.heard = Clock::now();
    }
    Close(socket);
}

void ConnectionLoop::Expire(int socket, Client& client) {
    if (client.phase == Phase::Gathering && client.frame.HasHeaders()) {
        HandOver(socket, client);
    } else {
        Close(socket);
    }
}

void ConnectionLoop::Close(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
    clients_.erase(socket);
}

} // namespace localserver
