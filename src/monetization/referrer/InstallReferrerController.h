#pragma once

#include "monetization/referrer/IInstallReferrerController.h"
#include "server/transport/ControllerBase.h"

namespace Kitebase::InstallReferrer {

/// Tells the game server how the game was installed.
class InstallReferrerController final : public Network::ControllerBase, public IInstallReferrerController {
public:
    struct Culture {
        std::string_view name;
        std::string_view dateTimePattern;
    };

    /// The server reads dates as this culture writes them.
    static constexpr Culture StandardCulture{"ja-JP", "yyyy/MM/dd H:mm:ss"};

    explicit InstallReferrerController(std::string_view url) : ControllerBase(url, "InstallReferrerController") {}

    engine::Task<> InsertInstallReferrerHistory(const std::string& generate_id, const std::string& referrer,
                                                engine::DateTime click_datetime,
                                                engine::DateTime install_begin_datetime) override;
};

} // namespace Kitebase::InstallReferrer
