#pragma once

#include "services/device/SystemLanguage.h"

#include <string>
#include <string_view>

namespace services {

/// The device, and the application as it is installed there. A run is provided with one.
class Device {
public:
    virtual ~Device() = default;

    /// Dotted numbers, such as "1.1.0".
    virtual std::string AppVersion() const = 0;
    /// The name that the store knows the application by.
    virtual std::string AppIdentifier() const = 0;
    virtual std::string ProductName() const = 0;

    virtual SystemLanguage Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;

    /// Hands a link to the browser or the mail program. One that cannot be opened is logged.
    virtual void OpenUrl(const std::string& url) = 0;

    /// A static integer field of an Android class. Throws `engine::Failure` when there is none.
    virtual int AndroidStaticInt(std::string_view className, std::string_view field) const = 0;
};

} // namespace services
