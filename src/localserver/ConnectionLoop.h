#pragma once

#include "localserver/Acceptor.h"
#include "localserver/Connection.h"
#include "localserver/EvictionRank.h"
#include "localserver/LoopInbox.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace localserver {

/// One thread that moves the bytes of every client's connection, so that a worker never waits on a client. It reads
/// each request whole with the HTTP parser, fed as the bytes come, before handing it out, and sends the reply that
/// comes back. A client that is slow or silent so holds a little memory for a bounded time, and no worker at all; and
/// one that sends without end takes no more than its share of each turn, nor more than a bounded amount in all.
///
/// Its parts: the `Acceptor` on the listening socket, a `Connection` for each client with its state and deadlines,
/// the `EvictionRank` that picks who goes when every place is taken, and the `LoopInbox` from other threads.
class ConnectionLoop {
public:
    using Clock = Connection::Clock;
    using Message = Connection::Message;
    using Limits = Connection::Limits;
    using Reading = Connection::Reading;

    struct Request {
        int socket;
        Reading reading;
        /// As much of it as was read.
        Message message;
    };

    /// Given each request on the loop's thread. It must be answered with `Reply` or `Drop`, from any thread.
    using Handler = std::function<void(Request)>;

    /// With a listening socket, which stays the caller's, it accepts the connections that come to it.
    ConnectionLoop(const Limits& limits, Handler handler, int listener = -1);
    ConnectionLoop(const ConnectionLoop&) = delete;
    ConnectionLoop& operator=(const ConnectionLoop&) = delete;
    /// Sends the replies under way, each within its deadline. Every request handed out must have been answered.
    ~ConnectionLoop();

    /// Hands the loop a connected socket from any thread, which it admits as one that it accepted, and closes in the
    /// end.
    void Adopt(int socket);
    /// Sends the reply to a request, and then closes its connection. An empty reply closes it at once.
    void Reply(int socket, std::string reply);
    void Drop(int socket) { Reply(socket, {}); }
    /// Closes every connection whose request is still being gathered, and every one that comes later. Once it
    /// returns, the handler is called no more.
    void StopGathering();

private:
    void Run();
    /// Acts on what the inbox holds. Returns false once the loop has nothing left to do.
    bool ReadMail();
    /// Accepts what waits at the listening socket, making room for it, for as long as there is room to make.
    void AcceptWaiting();
    /// Holds a connection from now on, once there is room for it.
    void Admit(int socket);
    /// Lets as many as `count` connections go, as `EvictionRank` orders them. One admitted after `lookedAt`, or one
    /// that has sent nothing yet, is read once more first, and stays if its request has begun meanwhile. Gives how
    /// many went.
    std::size_t MakeRoom(std::size_t count, Clock::time_point lookedAt = Clock::time_point::max());
    /// Hands over a request, or closes a connection that is over.
    void Settle(int socket, Connection& connection, std::optional<Reading> reading);
    void Close(int socket);

    Limits limits_;
    Handler handler_;
    LoopInbox inbox_;
    std::optional<Acceptor> acceptor_;
    std::unordered_map<int, Connection> connections_;
    /// Those that could go to make room, and how many of each group of their ranks each address holds, kept for the
    /// memory that they take.
    std::vector<std::pair<EvictionRank, int>> candidates_;
    std::unordered_map<std::string, std::array<std::size_t, EvictionRank::Groups>> peers_;
    bool hasStoppedGathering_ = false;
    /// Every place is taken by a connection that cannot go yet, so the listening socket waits until one can.
    bool isFull_ = false;

    /// Last, so that it starts once everything that it uses is there.
    std::jthread thread_;
};

} // namespace localserver
