/*
 * Takes connections off a listening socket one at a time, giving up a spare descriptor for a
 * moment when the process or the system has run out. The listener must be non-blocking, or
 * `AcceptOne` would block once the queue is empty.
 */
#include "localserver/Acceptor.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace localserver {
namespace {

int Reserve() {
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

} // namespace

Acceptor::Acceptor(int listener) : listener_(listener), reserve_(Reserve()) {}

Acceptor::~Acceptor() {
    if (reserve_ >= 0) {
        close(reserve_);
    }
}

int Acceptor::AcceptOne() {
    for (;;) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0) {
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
            return socket;
        }
        if (errno == EINTR || errno == ECONNABORTED) {
            continue;
        }
        if ((errno == EMFILE || errno == ENFILE) && reserve_ >= 0) {
            // Closing the reserve frees a slot for the accept below, and it is taken again before
            // the next try.
            close(reserve_);
            const int refused = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (refused >= 0) {
                close(refused);
            }
            reserve_ = Reserve();
            continue;
        }
        return -1;
    }
}

std::size_t Acceptor::Waiting() const {
    // For a listening socket, the system counts there what waits in its queue.
    tcp_info info{};
    socklen_t length = sizeof(info);
    const bool isKnown = getsockopt(listener_, IPPROTO_TCP, TCP_INFO, &info, &length) == 0;
    // A count of zero would have `MakeRoom` let nobody go, so an empty queue or a failed call
    // still gives one.
    return std::max<std::size_t>(isKnown ? info.tcpi_unacked : 1, 1);
}

} // namespace localserver
