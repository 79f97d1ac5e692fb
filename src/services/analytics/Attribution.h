#pragma once

#include <optional>
#include <string>

namespace services {

/// The attribution SDK. A run is provided with one. It sends on its own, and nobody learns the outcome.
class Attribution {
public:
    struct Revenue {
        double amount = 0;
        /// An ISO currency code.
        std::string currency;
    };

    struct Event {
        std::string token;
        std::optional<Revenue> revenue;
        /// The service counts events with the same id once.
        std::string transactionId;
    };

    virtual ~Attribution() = default;

    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const std::string& source, const Revenue& revenue) = 0;
};

} // namespace services
