// The order in which connections go when room must be made, on a time line of the test's own.

#include "localserver/EvictionRank.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

namespace localserver {
namespace {

using namespace std::chrono_literals;
using Clock = Connection::Clock;
using testing::ElementsAre;

constexpr Connection::Limits Limits{.deadline = 60s,
                                    .silence = 60s,
                                    .stall = 60s,
                                    .linger = 60s,
                                    .drainBytes = 1'000,
                                    .turnBytes = 1'000,
                                    .connections = 10,
                                    .greeting = 1s,
                                    .fairRate = 2,
                                    .headerBytes = 200,
                                    .bodyBytes = 20};
const std::string Request = "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nab";
const Clock::time_point Start = Clock::time_point() + 1h;

/// A connection over a pair of sockets, whose client end the test holds.
struct Pair {
    explicit Pair(Clock::duration admitted) {
        std::array<int, 2> ends{};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends.data()), 0);
        client = ends[0];
        connection = std::make_unique<Connection>(ends[1], "", Limits, Start + admitted);
    }
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;
    ~Pair() { close(client); }

    std::optional<Connection::Reading> Sends(std::string_view bytes, Clock::duration at) const {
        send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return connection->Serve(POLLIN, Start + at);
    }

    /// Reads the reply, as a client does once it has come.
    void TakesItsReply() const {
        std::array<char, 256> bytes{};
        while (recv(client, bytes.data(), bytes.size(), 0) > 0) {
        }
    }

    int client = -1;
    std::unique_ptr<Connection> connection;
};

TEST(EvictionRank, LetsGoWhatIsSpentThenWhatIsQuietOrNewBeforeARequestStillArriving) {
    const Clock::duration now = 10s;
    struct Named {
        const char* name;
        std::unique_ptr<Pair> pair;
        std::size_t held = 1;
    };
    std::vector<Named> all;
    const auto add = [&](const char* name, Clock::duration admitted, std::size_t held = 1) -> Pair& {
        all.push_back({name, std::make_unique<Pair>(admitted), held});
        return *all.back().pair;
    };

    // Its reply went, and was read.
    Pair& spent = add("spent", 0s);
    EXPECT_EQ(spent.Sends(Request, 0s), Connection::Reading::Whole);
    spent.connection->StartReply("reply", Start);
    spent.TakesItsReply();
    // The same from an address that holds many.
    Pair& spentOfACrowd = add("spent of a crowd", 1s, 5);
    EXPECT_EQ(spentOfACrowd.Sends(Request, 1s), Connection::Reading::Whole);
    spentOfACrowd.connection->StartReply("reply", Start + 1s);
    spentOfACrowd.TakesItsReply();
    add("silent since long", 2s);
    add("silent since long, of a crowd", 3s, 3);
    // Heard a moment ago, but slower than the fair rate.
    add("trickling", 0s).Sends("POST", 9s);
    // Sent its headers quickly, and then nothing for longer than the greeting.
    add("paused", 4s).Sends(Request.substr(0, Request.size() - 2), 4s);
    add("new", 9s + 500ms);
    add("new, of a crowd", 9s + 600ms, 5);
    Pair& arriving = add("arriving", 0s);
    arriving.Sends(Request.substr(0, 20), 0s);
    arriving.Sends(Request.substr(20, 10), 5s);
    arriving.Sends(Request.substr(30, 1), 9s + 500ms);
    // Still arriving, from an address that holds many: it stays longer than a new connection of another address.
    add("arriving, of a crowd", 8s, 5).Sends(Request.substr(0, 20), 9s + 200ms);

    std::vector<std::pair<EvictionRank, const char*>> ranks;
    for (const Named& named : all) {
        const auto rank = EvictionRank::Of(*named.pair->connection, Limits, Start + now);
        ASSERT_TRUE(rank.has_value()) << named.name;
        ranks.emplace_back(rank->AmongPeers(named.held), named.name);
    }
    std::sort(ranks.begin(), ranks.end(),
              [](const auto& first, const auto& second) { return first.first < second.first; });
    std::vector<std::string> order;
    for (const auto& [rank, name] : ranks) {
        order.emplace_back(name);
    }
    EXPECT_THAT(order,
                ElementsAre("spent of a crowd", "spent", "new, of a crowd", "silent since long, of a crowd",
                            "silent since long", "paused", "trickling", "new", "arriving, of a crowd", "arriving"));
}

TEST(EvictionRank, KeepsAConnectionWhoseReplyCouldStillBeOvertakenOrIsNotYetSent) {
    // Its reply has gone out, but the client has not taken it.
    const Pair unread(0s);
    EXPECT_EQ(unread.Sends(Request, 0s), Connection::Reading::Whole);
    unread.connection->StartReply("reply", Start);
    EXPECT_EQ(unread.connection->CurrentPhase(), Connection::Phase::Closing);
    // Being answered.
    const Pair answering(0s);
    EXPECT_EQ(answering.Sends(Request, 0s), Connection::Reading::Whole);

    for (const Pair* pair : {&unread, &answering}) {
        EXPECT_FALSE(EvictionRank::Of(*pair->connection, Limits, Start + 10s).has_value());
    }
}

} // namespace
} // namespace localserver
