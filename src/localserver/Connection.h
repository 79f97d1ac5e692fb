#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <optional>

namespace localserver {

/// One client's connection, as the HTTP server reads from it and writes to it. However the client spaces its bytes
/// out, its whole request, headers and body, must have come by a deadline; and then its reply must be taken by another.
/// So a slow client holds a worker for a bounded time, and a request never waits on one for ever.
class Connection final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        /// For the whole request, and again for the whole reply.
        Clock::duration deadline;
        /// How long the client may stay silent, or leave the reply untaken, at any one time.
        Clock::duration patience;
    };

    /// The deadline of the request starts now. The socket stays open when this goes.
    Connection(socket_t socket, const Limits& limits);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    /// Whether the socket is ready for `events` before the patience or `deadline` runs out.
    bool AwaitReady(short events, Clock::time_point deadline) const;

    socket_t socket_;
    Limits limits_;
    Clock::time_point readDeadline_;
    /// Set by the first write.
    std::optional<Clock::time_point> writeDeadline_;
    /// Header lines are read a byte at a time, so they come out of this.
    std::array<char, 4'096> buffer_{};
    std::size_t buffered_ = 0;
    std::size_t taken_ = 0;
};

} // namespace localserver
