#pragma once

#include "engine/Prelude.h"

namespace Kitebase::InstallReferrer {

/// The object that the install-referrer plug-in sends its answer to. Each question has one of its own.
class InstallReferrerReceiver final : public engine::Component {
public:
    /// The plug-in's answer as it came. It fails after `limit` seconds, unless that is 0 or less.
    static Task<std::string> GetInstallReferrer(float limit);

    void OnReceive(std::string_view answer);
    void OnMessage(std::string_view method, std::string_view text) override;

private:
    std::string message;
    bool isReceived = false;
};

} // namespace Kitebase::InstallReferrer
