#pragma once

#include <httplib.h>

#include <string>

namespace localserver {

/// One request that has come whole, as the HTTP server reads it, and the reply that it writes: both in memory, so that
/// answering never waits on the client.
class Exchange final : public httplib::Stream {
public:
    /// `hasContinued`: the client has already been told to go on with its body, so the server's own word for that is
    /// left out of the reply. The socket is only asked for its addresses.
    Exchange(socket_t socket, std::string request, bool hasContinued);

    bool is_readable() const override { return taken_ < request_.size(); }
    bool is_writable() const override { return true; }
    /// 0 once the request is used up.
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

    std::string TakeReply() { return std::move(reply_); }

private:
    socket_t socket_;
    std::string request_;
    std::size_t taken_ = 0;
    bool hasContinued_;
    std::string reply_;
};

} // namespace localserver
