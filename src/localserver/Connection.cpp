#include "localserver/Connection.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace localserver {
namespace {

void AddressOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

} // namespace

Connection::Connection(socket_t socket, const Limits& limits)
    : socket_(socket), limits_(limits), readDeadline_(Clock::now() + limits.deadline) {}

bool Connection::AwaitReady(short events, Clock::time_point deadline) const {
    for (;;) {
        const auto left = std::min(limits_.patience, deadline - Clock::now());
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        if (milliseconds <= 0) {
            return false;
        }
        pollfd ready{.fd = socket_, .events = events, .revents = 0};
        const int count = poll(&ready, 1, static_cast<int>(milliseconds));
        if (count >= 0 || errno != EINTR) {
            // A hang-up or an error is ready too: the read or write that follows tells which.
            return count > 0;
        }
    }
}

bool Connection::is_readable() const {
    return taken_ < buffered_ || AwaitReady(POLLIN, readDeadline_);
}

bool Connection::is_writable() const {
    return AwaitReady(POLLOUT, writeDeadline_.value_or(Clock::now() + limits_.deadline));
}

ssize_t Connection::read(char* bytes, std::size_t size) {
    if (taken_ == buffered_) {
        if (!AwaitReady(POLLIN, readDeadline_)) {
            return -1;
        }
        ssize_t received = 0;
        do {
            received = recv(socket_, buffer_.data(), buffer_.size(), 0);
        } while (received < 0 && errno == EINTR);
        if (received <= 0) {
            return received;
        }
        buffered_ = static_cast<std::size_t>(received);
        taken_ = 0;
    }
    const std::size_t count = std::min(size, buffered_ - taken_);
    std::memcpy(bytes, buffer_.data() + taken_, count);
    taken_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, std::size_t size) {
    if (!writeDeadline_) {
        writeDeadline_ = Clock::now() + limits_.deadline;
    }
    if (!AwaitReady(POLLOUT, *writeDeadline_)) {
        return -1;
    }
    ssize_t sent = 0;
    do {
        sent = send(socket_, bytes, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, length, ip, port);
    }
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, length, ip, port);
    }
}

} // namespace localserver
