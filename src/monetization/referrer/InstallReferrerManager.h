#pragma once

#include "monetization/referrer/InstallReferrerController.h"

namespace Kitebase::InstallReferrer {

/// Finds out how the game was installed, and reports that to the game server. Its tasks own all that they need.
class InstallReferrerManager {
public:
    /// The times are UTC. All three are empty or zero when the store does not know.
    struct Result {
        std::string referrer;
        engine::DateTime clickTime;
        engine::DateTime installBeginTime;
    };

    explicit InstallReferrerManager(std::string_view url) : installReferrerController(url) {}

    engine::Task<> InsertInstallReferrer(const std::string& generate_id, const std::string& referrer,
                                         engine::DateTime click_datetime, engine::DateTime install_begin_datetime);

    /// Fails when no answer comes within `limit` seconds, or one that lacks its times.
    static engine::Task<Result> GetInstallReferrer(float limit);

private:
    InstallReferrerController installReferrerController;
};

} // namespace Kitebase::InstallReferrer
