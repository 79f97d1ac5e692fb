/*
 * Decides which connection gives way first. Of derives a standing from the phase, the bytes
 * received and the silence, and the comparison then weighs group, peers, standing and last sign of
 * life in that order. The peers count is 1 until AmongPeers sets it, so a caller has to count the
 * groups before comparing.
 */
#include "localserver/EvictionRank.h"

namespace localserver {

std::optional<EvictionRank> EvictionRank::Of(const Connection& connection, const Connection::Limits& limits,
                                             Clock::time_point now) {
    using Phase = Connection::Phase;
    if (connection.CurrentPhase() == Phase::Closing) {
        if (!connection.IsDelivered()) {
            return std::nullopt;
        }
        return EvictionRank(Standing::Spent, connection.Heard());
    }
    if (connection.CurrentPhase() != Phase::Gathering) {
        return std::nullopt;
    }
    const Clock::duration age = now - connection.Admitted();
    if (connection.Received() == 0) {
        return EvictionRank(age < limits.greeting ? Standing::Unheard : Standing::Quiet, connection.Heard());
    }
    // What a fair rate would have brought since the greeting.
    const auto late = std::chrono::duration<double>(std::max(age - limits.greeting, Clock::duration::zero()));
    // With a greeting of 5 s and a fair rate of 100 bytes/s, a connection aged 15 s needs 1000
    // bytes. Within the greeting, late is 0 and any byte is enough.
    const bool isOnPace =
        static_cast<double>(connection.Received()) >= late.count() * static_cast<double>(limits.fairRate);
    const bool isQuiet = now - connection.Heard() >= limits.greeting;
    return EvictionRank(isOnPace && !isQuiet ? Standing::Arriving : Standing::Quiet, connection.Heard());
}

int EvictionRank::Group() const {
    // Quiet and Unheard share group 1, so their peers are compared before their standings.
    return standing_ == Standing::Spent ? 0 : standing_ == Standing::Arriving ? 2 : 1;
}

EvictionRank EvictionRank::AmongPeers(std::size_t peers) const {
    EvictionRank rank = *this;
    rank.peers_ = peers;
    return rank;
}

bool operator<(const EvictionRank& first, const EvictionRank& second) {
    if (first.Group() != second.Group()) {
        return first.Group() < second.Group();
    }
    if (first.peers_ != second.peers_) {
        // Reversed on purpose: more peers go first.
        return first.peers_ > second.peers_;
    }
    if (first.standing_ != second.standing_) {
        return first.standing_ < second.standing_;
    }
    return first.heard_ < second.heard_;
}

} // namespace localserver
