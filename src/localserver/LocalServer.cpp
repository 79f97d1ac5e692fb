#include "localserver/LocalServer.h"

#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/storage/DataFolder.h"
#include "localserver/Connection.h"
#include "localserver/Core.h"
#include "localserver/Form.h"
#include "localserver/UnusableData.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace localserver {
namespace {

using namespace std::chrono_literals;

/// Connections served at once. A client that is slow or silent holds one of them for a bounded time only, so a few
/// such clients leave the rest free for everybody else.
constexpr std::size_t WorkerThreads = 64;
/// A form comes from a phone in well under a second. This is ample for a slow network, and half the shortest time-out
/// of the game's requests. It also bounds how long a shutdown waits for a client.
constexpr Connection::Limits Limits{.deadline = LocalServer::RequestDeadline, .patience = 1s};

/// The library's default would let a second server share the port unnoticed.
void SetSocketOptions(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

engine::DataFolder OpenFolder(const std::string& path) try {
    return engine::DataFolder(path);
} catch (const engine::Failure& failure) {
    throw UnusableData(path, failure.what());
}

/// Runs before any body is read.
httplib::Server::HandlerResponse TurnAwayAllButForms(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST" &&
        request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = static_cast<int>(Status::BadRequest);
    response.set_content("Only url-encoded forms can be posted here.", "text/plain");
    return httplib::Server::HandlerResponse::Handled;
}

/// The library's own connections would give a client the read time-out afresh for every byte that it sends.
class HttpServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        bool isAnswered = false;
        // Once the server has stopped, a connection that was still waiting is closed at once.
        if (svr_sock_ != INVALID_SOCKET) {
            Connection connection(socket, Limits);
            bool isClosed = false;
            // Each connection ends with its reply, so none is left to wait for at shutdown.
            isAnswered = process_request(connection, true, isClosed, nullptr);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isAnswered;
    }
};

} // namespace

class LocalServer::Listener {
public:
    Listener(const Options& options, const engine::Clock& clock)
        : master_(options.masterFile.empty() ? Master::Shipped() : Master::Load(options.masterFile)),
          folder_(OpenFolder(options.dataFolder)),
          core_({.databaseFile = folder_.PathOf("server.db"), .isPlayersOwn = options.isPlayersOwn}, master_, clock) {
        Configure();
        Bind(options.host, options.port);
        thread_ = std::jthread([this] {
            http_.listen_after_bind();
            hasEnded_ = true;
        });
        // Until the server runs, it would not hear a stop.
        while (!http_.is_running() && !hasEnded_) {
            std::this_thread::yield();
        }
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { http_.stop(); }

    const std::string& Url() const { return url_; }
    const std::optional<std::string>& DamagedDataPath() const { return core_.DamagedDataPath(); }

private:
    void Configure() {
        // The library takes the pool over.
        http_.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
        http_.set_socket_options(SetSocketOptions);
        http_.set_tcp_nodelay(true);
        http_.set_pre_routing_handler(TurnAwayAllButForms);
        http_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) { Answer(request, response, read); });
    }

    void Bind(const std::string& host, int wantedPort) {
        const int port = wantedPort == 0 ? http_.bind_to_any_port(host) : wantedPort;
        if (port < 0 || (wantedPort != 0 && !http_.bind_to_port(host, port))) {
            throw engine::Failure(engine::Format("cannot listen on {0}, port {1}", host, wantedPort));
        }
        const bool isIpv6 = host.find(':') != std::string::npos;
        url_ = engine::Format(isIpv6 ? "http://[{0}]:{1}" : "http://{0}:{1}", host, port);
    }

    void Answer(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const bool isComplete = read(
            [&](const char* data, std::size_t size) { return body.append(data, size).size() <= Form::MaxBodyBytes; });
        const Core::Reply reply = isComplete ? core_.Handle(request.path, body)
                                             : Core::Reply{Status::BadRequest, "The form is cut short or too large."};
        response.status = static_cast<int>(reply.status);
        response.set_content(reply.body, reply.status == Status::Ok ? "application/x-msgpack" : "text/plain");
    }

    Master master_;
    engine::DataFolder folder_;
    Core core_;
    HttpServer http_;
    std::string url_;
    std::atomic<bool> hasEnded_ = false;
    /// Last, so that it is joined before anything that it uses goes.
    std::jthread thread_;
};

LocalServer::LocalServer(const Options& options, const engine::Clock& clock)
    : listener_(std::make_unique<Listener>(options, clock)) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::Url() const {
    return listener_->Url();
}

const std::optional<std::string>& LocalServer::DamagedDataPath() const {
    return listener_->DamagedDataPath();
}

} // namespace localserver
