#include "localserver/LocalServer.h"

#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/storage/DataFolder.h"
#include "localserver/ConnectionLoop.h"
#include "localserver/Core.h"
#include "localserver/Form.h"
#include "localserver/HttpRefusal.h"
#include "localserver/HttpReply.h"
#include "localserver/UnusableData.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace localserver {
namespace {

namespace http = boost::beast::http;
using namespace std::chrono_literals;

/// Requests answered at once. The loop gives them whole, so a worker never waits on a client.
constexpr std::size_t WorkerThreads = 64;
/// A thousand connections that each hold a request of the largest size take some 40 MB.
constexpr std::size_t MostConnections = 1'000;
/// Fewer would keep a handful of players waiting on each other.
constexpr std::size_t FewestConnections = 8;
/// Kept free of connections: the database, its journal, the files that SQLite makes for a while, the one that the
/// loop keeps in reserve, and a few that the process opens meanwhile.
constexpr std::size_t SpareDescriptors = 16;

/// A form comes from a phone in well under a second. The deadline is ample for a slow network, and half the shortest
/// time-out of the game's requests. It also bounds how long a shutdown waits for a client. A client begins its request
/// as soon as it has connected, so one that has said nothing for half a second counts as gone quiet. The game's forms
/// with their headers come to some 500 bytes, which at the fair rate arrive whole within the deadline. What follows a
/// reply is dropped up to a few times the largest request, enough for a client that sent a refused body whole.
ConnectionLoop::Limits LimitsFor(std::size_t connections) {
    return {.deadline = LocalServer::RequestDeadline,
            .silence = 1s,
            .stall = 1s,
            .linger = 1s,
            .drainBytes = 256 * 1'024,
            .turnBytes = 16 * 1'024,
            .connections = connections,
            .greeting = 500ms,
            .fairRate = 100,
            .headerBytes = 8'192,
            .bodyBytes = Form::MaxBodyBytes};
}

/// As many connections as the descriptors that are left allow, so that the database can always be opened.
struct Room {
    std::size_t connections = MostConnections;
    /// The limit of open files, and the one that would hold the most connections; 0 when there is none.
    std::size_t limit = 0;
    std::size_t limitForMost = 0;
};

Room RoomForConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return {};
    }
    std::error_code error;
    const auto open =
        static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {}));
    const std::size_t taken = open + SpareDescriptors;
    const auto current = static_cast<std::size_t>(limit.rlim_cur);
    const Room room{.connections = std::min(current > taken ? current - taken : 0, MostConnections),
                    .limit = current,
                    .limitForMost = taken + MostConnections};
    if (room.connections < FewestConnections) {
        throw engine::Failure(engine::Format("the limit of {0} open files leaves room for {1} connections at once, "
                                             "fewer than {2}; raise it to {3} or more",
                                             room.limit, room.connections, FewestConnections, room.limitForMost));
    }
    return room;
}

engine::DataFolder OpenFolder(const std::string& path) try {
    return engine::DataFolder(path);
} catch (const engine::Failure& failure) {
    throw UnusableData(path, failure.what());
}

/// A socket that listens with the system's full queue, so that a burst of clients is not made to try again a second
/// later. Gives the port that it took.
int Listen(const std::string& host, int wantedPort, int& port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(wantedPort).c_str(), &hints, &found) == 0) {
        for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
            const int socket =
                ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address->ai_protocol);
            if (socket < 0) {
                continue;
            }
            // A port that a server has just left may be taken again at once. SO_REUSEPORT stays off: it would let
            // a second server share the port unnoticed.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
            sockaddr_storage bound{};
            socklen_t length = sizeof(bound);
            if (bind(socket, address->ai_addr, address->ai_addrlen) == 0 && ::listen(socket, SOMAXCONN) == 0 &&
                getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length) == 0) {
                freeaddrinfo(found);
                port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                                         : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
                return socket;
            }
            close(socket);
        }
        freeaddrinfo(found);
    }
    throw engine::Failure(engine::Format("cannot listen on {0}, port {1}", host, wantedPort));
}

std::string_view TextOf(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

} // namespace

class LocalServer::Running {
public:
    Running(const Options& options, const engine::Clock& clock)
        : master_(options.masterFile.empty() ? Master::Shipped() : Master::Load(options.masterFile)),
          folder_(OpenFolder(options.dataFolder)),
          core_({.databaseFile = folder_.PathOf("server.db"),
                 .isPlayersOwn = options.isPlayersOwn,
                 .stopWaiting = options.stopWaiting},
                master_, clock),
          socket_(Listen(options.host, options.port, port_)),
          url_(engine::Format(options.host.find(':') != std::string::npos ? "http://[{0}]:{1}" : "http://{0}:{1}",
                              options.host, port_)),
          room_(RoomForConnections()),
          loop_(
              LimitsFor(room_.connections), [this](ConnectionLoop::Request request) { Queue(std::move(request)); },
              socket_) {}

    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        isStopping_ = true;
        loop_.StopGathering();
        workers_.join();
    }

    const std::string& Url() const { return url_; }
    const std::optional<std::string>& DamagedDataPath() const { return core_.DamagedDataPath(); }

    std::optional<std::string> RoomNotice() const {
        if (room_.connections == MostConnections) {
            return std::nullopt;
        }
        return engine::Format("It holds {0} connections at once under the limit of {1} open files; raise the limit "
                              "to {2} for {3}.",
                              room_.connections, room_.limit, room_.limitForMost, MostConnections);
    }

private:
    /// Closed once the loop is gone.
    class Descriptor {
    public:
        explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor() { close(descriptor_); }
        operator int() const { return descriptor_; }

    private:
        int descriptor_;
    };

    void Queue(ConnectionLoop::Request request) {
        boost::asio::post(workers_, [this, request = std::move(request)]() mutable {
            // Once the server stops, a request that was still queued is dropped at once.
            if (isStopping_) {
                loop_.Drop(request.socket);
            } else {
                loop_.Reply(request.socket, Answer(request));
            }
        });
    }

    std::string Answer(const ConnectionLoop::Request& request) {
        using Reading = ConnectionLoop::Reading;
        const ConnectionLoop::Message& message = request.message;
        if (const auto refusal = HttpRefusal(message, request.reading)) {
            return HttpReply(refusal->status, refusal->what());
        }
        if (message.method() != http::verb::post ||
            !TextOf(message[http::field::content_type]).starts_with("application/x-www-form-urlencoded")) {
            return HttpReply(Status::BadRequest, "Only url-encoded forms can be posted here.");
        }
        if (request.reading != Reading::Whole) {
            return HttpReply(Status::BadRequest, "The form is cut short.");
        }
        const std::string_view target = TextOf(message.target());
        const Core::Reply reply = core_.Handle(target.substr(0, target.find('?')), message.body());
        return HttpReply(reply.status, reply.body, reply.status == Status::Ok ? "application/x-msgpack" : "text/plain");
    }

    Master master_;
    engine::DataFolder folder_;
    Core core_;
    int port_ = 0;
    Descriptor socket_;
    std::string url_;
    /// Counted once the database and the listening socket are open.
    Room room_;
    std::atomic<bool> isStopping_ = false;
    boost::asio::thread_pool workers_{WorkerThreads};
    /// Last, so that it is gone before anything that it uses.
    ConnectionLoop loop_;
};

LocalServer::LocalServer(const Options& options, const engine::Clock& clock)
    : running_(std::make_unique<Running>(options, clock)) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::Url() const {
    return running_->Url();
}

const std::optional<std::string>& LocalServer::DamagedDataPath() const {
    return running_->DamagedDataPath();
}

std::optional<std::string> LocalServer::RoomNotice() const {
    return running_->RoomNotice();
}

} // namespace localserver
