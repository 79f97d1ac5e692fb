#include "localserver/EvictionRank.h"

namespace localserver {

std::optional<EvictionRank> EvictionRank::Of(const Connection& connection, std::size_t held,
                                             const Connection::Limits& limits, Clock::time_point now) {
    using Phase = Connection::Phase;
    if (connection.CurrentPhase() == Phase::Closing) {
        if (!connection.IsDelivered()) {
            return std::nullopt;
        }
        return EvictionRank(Standing::Spent, held, connection.Heard());
    }
    if (connection.CurrentPhase() != Phase::Gathering) {
        return std::nullopt;
    }
    const Clock::duration age = now - connection.Admitted();
    if (connection.Received() == 0) {
        return EvictionRank(age < limits.greeting ? Standing::Unheard : Standing::Quiet, held, connection.Heard());
    }
    // What a fair rate would have brought since the greeting.
    const auto late = std::chrono::duration<double>(std::max(age - limits.greeting, Clock::duration::zero()));
    const bool isOnPace =
        static_cast<double>(connection.Received()) >= late.count() * static_cast<double>(limits.fairRate);
    const bool isQuiet = now - connection.Heard() >= limits.greeting;
    return EvictionRank(isOnPace && !isQuiet ? Standing::Arriving : Standing::Quiet, held, connection.Heard());
}

bool operator<(const EvictionRank& first, const EvictionRank& second) {
    using Standing = EvictionRank::Standing;
    // The spent, then whatever is not arriving at a fair rate, then what is.
    const auto tier = [](Standing standing) {
        return standing == Standing::Spent ? 0 : standing == Standing::Arriving ? 2 : 1;
    };
    if (tier(first.standing_) != tier(second.standing_)) {
        return tier(first.standing_) < tier(second.standing_);
    }
    if (first.held_ != second.held_) {
        return first.held_ > second.held_;
    }
    if (first.standing_ != second.standing_) {
        return first.standing_ < second.standing_;
    }
    return first.heard_ < second.heard_;
}

} // namespace localserver
