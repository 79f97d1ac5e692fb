#include "localserver/LocalServer.h"

#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/storage/DataFolder.h"
#include "localserver/ConnectionLoop.h"
#include "localserver/Core.h"
#include "localserver/Exchange.h"
#include "localserver/Form.h"
#include "localserver/UnusableData.h"

#include <httplib.h>
#include <sys/socket.h>

#include <thread>

namespace localserver {
namespace {

using namespace std::chrono_literals;

/// Requests answered at once. The loop gives them whole, so a worker never waits on a client.
constexpr std::size_t WorkerThreads = 64;
/// A form comes from a phone in well under a second. The deadline is ample for a slow network, and half the shortest
/// time-out of the game's requests. It also bounds how long a shutdown waits for a client. A thousand connections that
/// each hold a request of the largest size take some 40 MB.
constexpr ConnectionLoop::Limits Limits{.deadline = LocalServer::RequestDeadline,
                                        .patience = 1s,
                                        .connections = 1'000,
                                        .request = {.headerBytes = 8'192, .bodyBytes = Form::MaxBodyBytes}};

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

/// Hands each connection that the library accepts straight to the loop, on the thread that accepted it.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// The library parses each request and calls the handlers, but the loop moves the bytes: the library's own
/// connections would hold a worker for as long as a client takes to send.
class HttpServer final : public httplib::Server {
public:
    HttpServer() : loop_(Limits, [this](ConnectionLoop::Request request) { Queue(std::move(request)); }) {
        // The library takes the queue over.
        new_task_queue = [] { return new AtOnce; };
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    /// Call once the library has stopped listening.
    ~HttpServer() override {
        loop_.StopGathering();
        workers_.shutdown();
    }

    /// The library's listen queue is 5 deep, so a burst of clients would find it full and try again a second later.
    void DeepenListenQueue() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        loop_.Admit(socket);
        return true;
    }

    void Queue(ConnectionLoop::Request request) {
        workers_.enqueue([this, request = std::move(request)]() mutable { Answer(std::move(request)); });
    }

    void Answer(ConnectionLoop::Request request) {
        // Once the server has stopped, a request that was still queued is dropped at once.
        if (svr_sock_ == INVALID_SOCKET) {
            loop_.Drop(request.socket);
            return;
        }
        Exchange exchange(request.socket, std::move(request.bytes), request.hasContinued);
        bool isClosed = false;
        process_request(exchange, true, isClosed, nullptr);
        loop_.Reply(request.socket, exchange.TakeReply());
    }

    httplib::ThreadPool workers_{WorkerThreads};
    ConnectionLoop loop_;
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
        http_.DeepenListenQueue();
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
