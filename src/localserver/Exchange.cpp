/*
 * Lets the HTTP library work on a request already in memory and collects its reply there. Reads
 * advance through the request, writes append to the reply, and TakeReply hands that over at the
 * end. The socket serves only to look up the two addresses.
 */
#include "localserver/Exchange.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace localserver {
namespace {

constexpr std::string_view GoOn = "HTTP/1.1 100 Continue\r\n\r\n";

void AddressOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    // The numeric flags keep this from waiting on a name lookup. On failure, ip and port keep the
    // values the caller gave them.
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

} // namespace

Exchange::Exchange(socket_t socket, std::string request, bool hasContinued)
    : socket_(socket), request_(std::move(request)), hasContinued_(hasContinued) {}

ssize_t Exchange::read(char* bytes, std::size_t size) {
    // Once taken_ reaches the end, count is 0, which the reader sees as the end of the stream.
    const std::size_t count = std::min(size, request_.size() - taken_);
    std::memcpy(bytes, request_.data() + taken_, count);
    taken_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t Exchange::write(const char* bytes, std::size_t size) {
    // Only an interim line written before anything else is dropped. It is reported as fully
    // written, so the server carries on as usual.
    if (hasContinued_ && reply_.empty() && std::string_view(bytes, size) == GoOn) {
        hasContinued_ = false;
        return static_cast<ssize_t>(size);
    }
    reply_.append(bytes, size);
    return static_cast<ssize_t>(size);
}

void Exchange::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, length, ip, port);
    }
}

void Exchange::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, length, ip, port);
    }
}

} // namespace localserver
