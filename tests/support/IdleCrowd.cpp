#include "support/IdleCrowd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

namespace support {
namespace {

/// Connecting goes on by itself; a connection that fails is taken for one that the server let go.
int Connect(int port, const std::string& from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof(source));
    const sockaddr_in server{.sin_family = AF_INET,
                             .sin_port = htons(static_cast<std::uint16_t>(port)),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof(server));
    return socket;
}

} // namespace

IdleCrowd::IdleCrowd(int port, const std::string& from, int size)
    : thread_([this, port, from, size](const std::stop_token& stop) {
          std::vector<pollfd> crowd;
          for (int client = 0; client < size; ++client) {
              crowd.push_back({.fd = Connect(port, from), .events = POLLIN, .revents = 0});
          }
          while (!stop.stop_requested()) {
              if (poll(crowd.data(), crowd.size(), 10) <= 0) {
                  continue;
              }
              for (pollfd& client : crowd) {
                  std::array<char, 512> bytes{};
                  const ssize_t received =
                      client.revents == 0 ? -1 : recv(client.fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
                  if (client.revents != 0 && (received == 0 || (received < 0 && errno != EAGAIN))) {
                      close(client.fd);
                      client.fd = Connect(port, from);
                      ++letGo_;
                  }
              }
          }
          for (const pollfd& client : crowd) {
              close(client.fd);
          }
      }) {}

} // namespace support
