#pragma once

#include "localserver/Connection.h"

#include <cstddef>
#include <optional>

namespace localserver {

/// Where a connection stands when one must go to make room for another: the least goes first.
///
/// First what costs nobody anything, a connection whose reply has reached its client and that only drains what the
/// client still sends. Then one whose request has gone quiet, or comes slower than a fair rate, or has not begun yet,
/// before one whose request is still arriving at a fair rate, however new or old either is. Within each of these
/// three, one from the address that holds the most of them, so that a crowd from a few addresses pushes out its own
/// and not a player, whose other requests under way do not count against it; then one that has gone quiet before one
/// that has not begun yet, since a new connection's request may be on its way; and last the one heard from longest ago.
class EvictionRank {
public:
    using Clock = Connection::Clock;

    /// None for a connection that is not to go: one that is being answered or sent its reply, or whose reply could
    /// still be overtaken by the reset that closing it would send. It counts as alone at its address until
    /// `AmongPeers`.
    static std::optional<EvictionRank> Of(const Connection& connection, const Connection::Limits& limits,
                                          Clock::time_point now);

    static constexpr int Groups = 3;

    /// Of the three groups that the class names, in the order that they go.
    int Group() const;
    /// As it ranks where its address holds `peers` of its group, itself included.
    EvictionRank AmongPeers(std::size_t peers) const;

    /// Whether `first` goes before `second`.
    friend bool operator<(const EvictionRank& first, const EvictionRank& second);

private:
    enum class Standing {
        /// Only draining after its reply has been delivered.
        Spent,
        Quiet,
        /// New, and silent for less than the greeting.
        Unheard,
        Arriving,
    };

    EvictionRank(Standing standing, Clock::time_point heard) : standing_(standing), heard_(heard) {}

    Standing standing_;
    std::size_t peers_ = 1;
    Clock::time_point heard_;
};

} // namespace localserver
