#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace localserver {

/// One thread that moves the bytes of every client's connection, so that a worker never waits on a client. It reads
/// each request whole with the HTTP parser, fed as the bytes come, before handing it out, and sends the reply that
/// comes back. A client that is slow or silent so holds a little memory for a bounded time, and no worker at all.
///
/// A request must be whole by a deadline, and a client that stays silent for a while is let go sooner; its reply then
/// has as long again to be taken. When as many connections are held as the limit allows, one whose reply has gone, or
/// else one that is still gathering, is let go to make room: from the address that holds the most, one that has sent
/// nothing for a while before any other, and of those the one that came first. A crowd from a few addresses so pushes
/// out its own, and not a slow client of another; and a crowd that sends its headers and then dawdles cannot keep out
/// a new connection before its request has had time to come.
class ConnectionLoop {
public:
    using Clock = std::chrono::steady_clock;
    using Message = boost::beast::http::request<boost::beast::http::string_body>;

    struct Limits {
        /// For the whole request, and again for the whole reply.
        Clock::duration deadline;
        /// How long the client may stay silent, or leave its reply untaken, at any one time; and how long what it
        /// still sends after its reply is read and dropped, so that the reply is not cut off by a reset.
        Clock::duration patience;
        /// Held at once: gathering, being answered, sending and closing.
        std::size_t connections;
        /// How long a new connection may stay silent before it counts as one that has sent nothing, which goes first
        /// to make room. Until then it goes as any other, by the order of admission.
        Clock::duration greeting;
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

    struct Request {
        int socket;
        Reading reading;
        /// As much of it as was read.
        Message message;
    };

    /// Given each request on the loop's thread. It must be answered with `Reply` or `Drop`, from any thread.
    using Handler = std::function<void(Request)>;

    /// With a listening socket, which stays the caller's, it takes in the connections that come to it.
    ConnectionLoop(const Limits& limits, Handler handler, int listener = -1);
    ConnectionLoop(const ConnectionLoop&) = delete;
    ConnectionLoop& operator=(const ConnectionLoop&) = delete;
    /// Sends the replies under way, each within its deadline. Every request handed out must have been answered.
    ~ConnectionLoop();

    /// Takes over a connected socket, which it closes in the end.
    void Admit(int socket);
    /// Sends the reply to a request, and then closes its connection. An empty reply closes it at once.
    void Reply(int socket, std::string reply);
    void Drop(int socket) { Reply(socket, {}); }
    /// Closes every connection whose request is still being gathered, and every one admitted later. Once it returns,
    /// the handler is called no more.
    void StopGathering();

private:
    enum class Phase {
        Gathering,
        Answering,
        Sending,
        /// The reply has gone, and what the client still sends is dropped until it closes its end.
        Closing,
    };

    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    struct Client {
        Phase phase = Phase::Gathering;
        /// The order of admission.
        std::uint64_t number;
        /// The peer's address, as bytes, and how many connections it holds.
        std::string address;
        const std::size_t* held;
        bool hasSpoken = false;
        std::unique_ptr<Parser> parser;
        /// What has come and the parser has not taken yet; and then the reply.
        std::string bytes;
        std::size_t sent = 0;
        bool hasContinued = false;
        Clock::time_point deadline;
        Clock::time_point heard;
    };

    void Run();
    /// Takes what other threads have passed in. Returns false once the loop has nothing left to do.
    bool TakeInbox();
    /// Takes in what has come to the listening socket, for as long as descriptors are left.
    void Accept();
    void TakeIn(int socket);
    /// Lets as many as `count` connections go, as the class says, to make room for others. Gives how many went.
    std::size_t MakeRoom(std::size_t count);
    /// How many connections wait to be accepted: at least one, and at most a sixteenth of the limit, as the ranks
    /// change with each that goes.
    std::size_t Waiting() const;
    void Receive(int socket, Client& client);
    void Parse(int socket, Client& client);
    void Send(int socket, Client& client);
    /// Reads and drops what the client still sends, until it ends.
    void Drain(int socket);
    void HandOver(int socket, Client& client, Reading reading);
    /// Lets a client go whose time is up.
    void Expire(int socket, Client& client);
    void StartSending(Client& client, std::string reply);
    void Close(int socket);
    void Wake() const;

    Limits limits_;
    Handler handler_;
    int listener_;
    int wake_;
    std::unordered_map<int, Client> clients_;
    /// How many connections each address holds.
    std::unordered_map<std::string, std::size_t> held_;
    /// Those that could go to make room, each with its rank, kept for the memory that they take.
    std::vector<std::pair<std::tuple<bool, std::size_t, bool, std::uint64_t>, int>> candidates_;
    std::uint64_t admitted_ = 0;
    /// Until then, the listening socket is left alone, since no descriptor is free for what it holds.
    Clock::time_point acceptsAgain_;

    std::mutex mutex_;
    std::vector<int> arrived_;
    std::vector<std::pair<int, std::string>> replies_;
    bool isToStopGathering_ = false;
    /// Written by the loop alone, which may so read it without the lock.
    bool hasStoppedGathering_ = false;
    std::condition_variable stoppedGathering_;
    bool isEnding_ = false;

    /// Last, so that it starts once everything that it uses is there.
    std::jthread thread_;
};

} // namespace localserver
