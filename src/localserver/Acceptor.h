#pragma once

#include <cstddef>

namespace localserver {

/// Takes in what comes to a listening socket, which stays its owner's. It keeps one descriptor in reserve, so that a
/// connection that finds none free, because the process has opened more than it counted on, is closed at once
/// rather than left waiting in the queue.
class Acceptor {
public:
    explicit Acceptor(int listener);
    Acceptor(const Acceptor&) = delete;
    Acceptor& operator=(const Acceptor&) = delete;
    ~Acceptor();

    int Descriptor() const { return listener_; }
    /// A connected, non-blocking socket, or -1 once none waits, or none can be taken for now.
    int AcceptOne();
    /// How many connections wait in its queue, as the system counts them: at least one.
    std::size_t Waiting() const;

private:
    int listener_;
    int reserve_;
};

} // namespace localserver
