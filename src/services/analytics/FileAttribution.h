#pragma once

#include "services/analytics/Attribution.h"

namespace services {

class EventFile;

/// The desktop's attribution service: events go to a file, and nothing leaves the machine.
class FileAttribution final : public Attribution {
public:
    explicit FileAttribution(const EventFile& file) : file_(file) {}

    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(const std::string& source, const Revenue& revenue) override;

    /// Loses every event.
    bool silent = false;

private:
    const EventFile& file_;
};

} // namespace services
