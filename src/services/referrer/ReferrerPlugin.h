#pragma once

#include <string>
#include <string_view>

namespace services {

/// The bridge to the plug-in that knows how the application was installed. A run is provided with one.
class ReferrerPlugin {
public:
    static constexpr std::string_view ClassName = "com.larkmoor.installreferrer.InstallReferrer";
    static constexpr std::string_view GetReferrer = "getReferrer";

    virtual ~ReferrerPlugin() = default;

    /// Calls a static method of the plug-in, and throws `engine::Failure` when that cannot be done. The answer, if one
    /// ever comes, is a message to the named object on a later frame: "referrer,click time,install time" with the times
    /// in Unix seconds, or the empty text when the store does not know.
    virtual void CallStatic(std::string_view className, std::string_view method, const std::string& receiverName,
                            const std::string& receiverMethod) = 0;
};

} // namespace services
