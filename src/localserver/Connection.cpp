#include "localserver/Connection.h"

#include "localserver/HttpReply.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>

namespace localserver {
namespace {

namespace http = boost::beast::http;

/// What every connection's read goes through on its way to its own buffer, or to nowhere after its reply: a buffer of
/// this size for each connection would take far more memory than what they hold. Made on the first read, so that only
/// a loop's own thread holds one.
std::span<char> Scratch(std::size_t size) {
    thread_local std::vector<char> scratch;
    scratch.resize(std::max(scratch.size(), std::min<std::size_t>(size, 64 * 1'024)));
    return {scratch.data(), std::min(size, scratch.size())};
}

/// What `ReceiveSome` gives when the client has sent nothing more for now.
constexpr ssize_t NothingYet = -2;

/// The bytes taken, 0 once the client has closed its end, or -1 when the connection has failed.
ssize_t ReceiveSome(int socket, std::span<char> buffer) {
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

} // namespace

Connection::Connection(int socket, std::string address, const Limits& limits, Clock::time_point now)
    : socket_(socket),
      address_(std::move(address)),
      limits_(limits),
      input_(limits.headerBytes + limits.bodyBytes),
      admitted_(now),
      heard_(now),
      deadline_(now + limits.deadline) {
    parser_.header_limit(static_cast<std::uint32_t>(limits.headerBytes));
    parser_.body_limit(limits.bodyBytes);
    parser_.eager(true);
}

Connection::~Connection() {
    close(socket_);
}

short Connection::Events() const {
    switch (phase_) {
    case Phase::Gathering:
        return static_cast<short>(POLLIN | (sent_ < output_.size() ? POLLOUT : 0));
    case Phase::Sending:
        return POLLOUT;
    case Phase::Closing:
        return POLLIN;
    default:
        return 0;
    }
}

Connection::Clock::time_point Connection::Due() const {
    switch (phase_) {
    case Phase::Gathering:
        return std::min(deadline_, heard_ + limits_.silence);
    case Phase::Sending:
        return std::min(deadline_, progressed_ + limits_.stall);
    case Phase::Closing:
        return deadline_;
    case Phase::Over:
        return Clock::time_point::min();
    default:
        return Clock::time_point::max();
    }
}

std::optional<Connection::Reading> Connection::Serve(short events, Clock::time_point now) {
    if (phase_ == Phase::Gathering && (events & POLLOUT) != 0) {
        Send(now);
    }
    if (phase_ == Phase::Gathering && (events & ~POLLOUT) != 0) {
        return Receive(now);
    }
    if (phase_ == Phase::Sending) {
        Send(now);
    } else if (phase_ == Phase::Closing) {
        Drain();
    }
    return std::nullopt;
}

std::optional<Connection::Reading> Connection::Expire(Clock::time_point now) {
    if (now < Due()) {
        return std::nullopt;
    }
    if (phase_ == Phase::Gathering && parser_.is_header_done()) {
        return HandOver(Reading::CutShort);
    }
    phase_ = Phase::Over;
    return std::nullopt;
}

std::optional<Connection::Reading> Connection::Receive(Clock::time_point now) {
    const std::span<char> buffer = Scratch(std::min(limits_.turnBytes, input_.max_size() - input_.size()));
    if (buffer.empty()) {
        // Only a line of the body that never ends, such as a chunk's, could hold so much.
        return HandOver(Reading::Unreadable);
    }
    const ssize_t received = ReceiveSome(socket_, buffer);
    if (received == NothingYet) {
        return std::nullopt;
    }
    if (received <= 0) {
        // Once its headers have come, a client that ends early is told that its body is cut short.
        if (received == 0 && parser_.is_header_done()) {
            return HandOver(Reading::CutShort);
        }
        phase_ = Phase::Over;
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(received);
    heard_ = now;
    received_ += size;
    input_.commit(boost::asio::buffer_copy(input_.prepare(size), boost::asio::buffer(buffer.data(), size)));
    return Parse();
}

std::optional<Connection::Reading> Connection::Parse() {
    boost::beast::error_code error;
    // The parser takes the headers only once they are whole, and then as much of the body as has come.
    while (input_.size() != 0 && !parser_.is_done()) {
        const std::size_t taken = parser_.put(input_.data(), error);
        input_.consume(taken);
        if (error || taken == 0) {
            break;
        }
    }
    if (error == http::error::header_limit) {
        StartReply(HttpReply(Status::HeadersTooLarge, "The request's headers are too long."), heard_);
        return std::nullopt;
    }
    if (error == http::error::body_limit) {
        return HandOver(Reading::TooLarge);
    }
    if (error && error != http::error::need_more) {
        return HandOver(Reading::Unreadable);
    }
    if (parser_.is_done()) {
        return HandOver(Reading::Whole);
    }
    if (parser_.is_header_done() && !hasGoneOn_ &&
        boost::beast::iequals(parser_.get()[http::field::expect], "100-continue")) {
        hasGoneOn_ = true;
        output_ = HttpGoOn();
        Send(heard_);
    }
    return std::nullopt;
}

std::optional<Connection::Reading> Connection::HandOver(Reading reading) {
    phase_ = Phase::Answering;
    input_.clear();
    input_.shrink_to_fit();
    return reading;
}

Connection::Message Connection::TakeRequest() {
    return parser_.release();
}

void Connection::StartReply(std::string reply, Clock::time_point now) {
    if (reply.empty()) {
        phase_ = Phase::Over;
        return;
    }
    // A go-ahead that has not quite gone yet goes first.
    output_.erase(0, sent_);
    output_ += reply;
    sent_ = 0;
    phase_ = Phase::Sending;
    deadline_ = now + limits_.deadline;
    progressed_ = now;
    Send(now);
}

void Connection::Send(Clock::time_point now) {
    while (sent_ < output_.size()) {
        const ssize_t sent = send(socket_, output_.data() + sent_, output_.size() - sent_, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        if (sent < 0) {
            phase_ = Phase::Over;
            return;
        }
        sent_ += static_cast<std::size_t>(sent);
        progressed_ = now;
    }
    output_.clear();
    output_.shrink_to_fit();
    sent_ = 0;
    if (phase_ != Phase::Sending) {
        return;
    }
    // Closed with unread input, the connection would be reset, and a reset can overtake the reply on its way. So
    // this end is only shut, and what still comes is dropped until the client closes its own, or its time or its
    // share is up.
    shutdown(socket_, SHUT_WR);
    phase_ = Phase::Closing;
    deadline_ = now + limits_.linger;
    Drain();
}

void Connection::Drain() {
    const ssize_t received = ReceiveSome(socket_, Scratch(limits_.turnBytes));
    if (received > 0) {
        drained_ += static_cast<std::size_t>(received);
    }
    if ((received != NothingYet && received <= 0) || drained_ > limits_.drainBytes) {
        phase_ = Phase::Over;
    }
}

bool Connection::IsDelivered() const {
    // What the system still holds to send, or has sent without its receipt.
    int unacknowledged = 0;
    isDelivered_ = isDelivered_ ||
                   (phase_ == Phase::Closing && ioctl(socket_, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0);
    return isDelivered_;
}

} // namespace localserver
