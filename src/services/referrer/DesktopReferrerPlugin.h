#pragma once

#include "services/StandInMode.h"
#include "services/referrer/ReferrerPlugin.h"

namespace services {

/// Says that no advertisement led to this install. Start-up waits for it, so it answers on the next frame.
class DesktopReferrerPlugin final : public ReferrerPlugin {
public:
    void CallStatic(std::string_view className, std::string_view method, const std::string& receiverName,
                    const std::string& receiverMethod) override;

    /// To fail is to answer with the empty text.
    StandInMode mode = StandInMode::Answer;
    std::string answer = "utm_source=desktop&utm_medium=organic,0,0";
};

} // namespace services
