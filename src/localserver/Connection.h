#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace localserver {

/// One client's connection on the loop's thread, from its admission to its close: the request that it sends, the
/// reply that it is sent, and the deadline of each phase. It owns its socket, which it closes when it is destroyed.
///
/// Each turn takes a bounded share: one read of at most `turnBytes`, and after the reply at most `drainBytes` in all.
class Connection {
public:
    using Clock = std::chrono::steady_clock;
    using Message = boost::beast::http::request<boost::beast::http::string_body>;

    struct Limits {
        /// For the whole request, and again for the whole reply.
        Clock::duration deadline;
        /// How long a client may say nothing at any one time while it sends its request.
        Clock::duration silence;
        /// How long a reply may stay untaken at any one time.
        Clock::duration stall;
        /// How long what the client still sends after its reply is read and dropped, so that the reply is not cut off
        /// by a reset; and at most how much of it.
        Clock::duration linger;
        std::size_t drainBytes;
        /// Read from one connection in one turn of the loop.
        std::size_t turnBytes;
        /// Held at once: gathering, being answered, sending and closing.
        std::size_t connections;
        /// How long a new connection may stay silent, or one that has spoken may pause, before it counts as gone
        /// quiet.
        Clock::duration greeting;
        /// Bytes a second, after the greeting, that a request must average to count as still arriving.
        std::size_t fairRate;
        /// The request line and the headers.
        std::size_t headerBytes;
        /// The body as its sender means it; one announced as larger is not waited for.
        std::size_t bodyBytes;
    };

    enum class Reading {
        Whole,
        /// Its headers came, but not all of its body by its deadline.
        CutShort,
        /// Its body is larger than the limit, announced or sent.
        TooLarge,
        /// It is not HTTP as the parser reads it, such as one with two different lengths.
        Unreadable,
    };

    enum class Phase {
        Gathering,
        Answering,
        Sending,
        /// The reply has gone, and what the client still sends is dropped until it closes its end.
        Closing,
        /// To be closed.
        Over,
    };

    /// Takes in a non-blocking socket. The limits must outlive it.
    Connection(int socket, std::string address, const Limits& limits, Clock::time_point now);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    Phase CurrentPhase() const { return phase_; }
    /// The peer's address, as bytes.
    const std::string& Address() const { return address_; }
    /// What to wait for on its socket; nothing while it is being answered or is over.
    short Events() const;
    /// When it must be looked at again though nothing comes, or never.
    Clock::time_point Due() const;

    /// Its turn, on the events that came. Gives how the request reads once it is to be answered.
    std::optional<Reading> Serve(short events, Clock::time_point now);
    /// Its time is up once `Due` has come: a request whose headers came is answered as cut short, anything else is
    /// over.
    std::optional<Reading> Expire(Clock::time_point now);
    /// The request that was read, once it is to be answered.
    Message TakeRequest();
    /// The reply to its request, which closes the connection once it has gone. An empty one closes it at once.
    void StartReply(std::string reply, Clock::time_point now);

    /// For the choice of who goes to make room.
    Clock::time_point Admitted() const { return admitted_; }
    /// The last time that bytes of the request came, or its admission.
    Clock::time_point Heard() const { return heard_; }
    std::size_t Received() const { return received_; }
    /// The reply, and the end that follows it, have reached the client, so that a reset can no longer overtake them.
    bool IsDelivered() const;

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    std::optional<Reading> Receive(Clock::time_point now);
    std::optional<Reading> Parse();
    void Send(Clock::time_point now);
    void Drain();
    std::optional<Reading> HandOver(Reading reading);

    int socket_;
    std::string address_;
    const Limits& limits_;
    Phase phase_ = Phase::Gathering;
    Parser parser_;
    /// What has come and the parser has not taken yet.
    boost::beast::flat_buffer input_;
    /// What is still to go out: a go-ahead for the body, and then the reply.
    std::string output_;
    std::size_t sent_ = 0;
    bool hasGoneOn_ = false;
    Clock::time_point admitted_;
    Clock::time_point heard_;
    std::size_t received_ = 0;
    /// The end of the whole request or the whole reply, or of the closing drain.
    Clock::time_point deadline_;
    /// The last time that the reply went on.
    Clock::time_point progressed_;
    std::size_t drained_ = 0;
    /// Once delivered, it stays so.
    mutable bool isDelivered_ = false;
};

} // namespace localserver
