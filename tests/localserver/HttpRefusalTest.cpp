// What HTTP/1.1 asks a server to refuse, sent over a real socket as a client would, so that the parser's own reading
// of each request is part of what is judged.

#include "engine/time/VirtualClock.h"
#include "localserver/LocalServer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>

namespace localserver {
namespace {

using testing::StartsWith;

const std::string Form = "language=English&app_ver=1.1.0&model=m&legal_ver=0";
const std::string Target = "POST /Android/Main/Register HTTP/1.1\r\n";
const std::string FormType = "Content-Type: application/x-www-form-urlencoded\r\n";
const std::string Length = "Content-Length: " + std::to_string(Form.size()) + "\r\n";

/// The form in one chunk, and the end.
std::string InChunks(const std::string& body) {
    std::array<char, 16> size{};
    const auto end = std::to_chars(size.data(), size.data() + size.size(), body.size(), 16).ptr;
    return std::string(size.data(), end) + "\r\n" + body + "\r\n0\r\n\r\n";
}

struct Outcome {
    std::string reply;
    /// The server shut its side before it closed, rather than resetting the connection with input still unread.
    bool endsInOrder = false;
};

/// Sends the whole request at once, and reads the reply until the server closes the connection.
Outcome Exchange(const std::string& url, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Outcome outcome;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        // Only once the server's side has ended, so that a reset, had it come, would be there before the reply is read.
        pollfd ended{.fd = socket, .events = POLLRDHUP, .revents = 0};
        if (poll(&ended, 1, 30'000) == 1) {
            std::array<char, 4'096> bytes{};
            ssize_t count = 0;
            while ((count = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0) {
                outcome.reply.append(bytes.data(), static_cast<std::size_t>(count));
            }
            outcome.endsInOrder = count == 0;
        }
    }
    close(socket);
    return outcome;
}

TEST(HttpRefusal, RefusesWhatHttpAsksAndAnswersTheRest) {
    const support::TemporaryFolder folder;
    const engine::VirtualClock clock;
    const LocalServer server({.dataFolder = folder.PathOf("server")}, clock);
    const std::string host = "Host: localhost\r\n";
    // More than a form may hold, sent after the request, so that a close with it unread would reset the connection.
    const std::string more(60'000, 'p');
    const std::string chunked = InChunks(Form);
    struct Case {
        const char* what;
        std::string request;
        const char* reply;
    };
    const std::vector<Case> cases = {
        // As the game's client sends it.
        {"a registration", Target + "Host: 127.0.0.1:8080\r\nAccept: */*\r\n" + FormType + Length + "\r\n" + Form,
         "HTTP/1.1 200"},
        {"no host", Target + FormType + Length + "\r\n" + Form, "HTTP/1.1 400"},
        {"two hosts", Target + host + host + FormType + Length + "\r\n" + Form, "HTTP/1.1 400"},
        {"no host in HTTP/1.0, which has none to name",
         "POST /Android/Main/Register HTTP/1.0\r\n" + FormType + Length + "\r\n" + Form, "HTTP/1.1 200"},
        {"a body announced as larger than a form", Target + host + FormType + "Content-Length: 1048576\r\n\r\n" + more,
         "HTTP/1.1 413"},
        {"a chunked body larger than a form",
         Target + host + FormType + "Transfer-Encoding: chunked\r\n\r\nea60\r\n" + more, "HTTP/1.1 413"},
        {"a chunked form", Target + host + FormType + "Transfer-Encoding: chunked\r\n\r\n" + chunked, "HTTP/1.1 200"},
        {"the chunked coding in capitals", Target + host + FormType + "Transfer-Encoding: Chunked\r\n\r\n" + chunked,
         "HTTP/1.1 200"},
        {"another coding before the chunked one",
         Target + host + FormType + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunked + more, "HTTP/1.1 501"},
        {"the codings in two fields",
         Target + host + FormType + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked + more,
         "HTTP/1.1 501"},
        {"a coding that leaves the body's end unknown",
         Target + host + FormType + "Transfer-Encoding: gzip\r\n\r\n" + Form, "HTTP/1.1 400"},
    };
    for (const Case& test : cases) {
        const Outcome outcome = Exchange(server.Url(), test.request);
        EXPECT_THAT(outcome.reply, StartsWith(test.reply)) << test.what;
        EXPECT_TRUE(outcome.endsInOrder) << test.what;
    }
}

} // namespace
} // namespace localserver
