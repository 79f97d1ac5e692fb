#pragma once

#include "services/device/Device.h"

namespace services {

/// A Linux desktop in the place of a phone.
class DesktopDevice : public Device {
public:
    std::string AppVersion() const override;
    std::string AppIdentifier() const override;
    std::string ProductName() const override;

    /// From the locale.
    SystemLanguage Language() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;

    /// Only http, https and mailto: links come from the server too, and the desktop would open a file or a program.
    void OpenUrl(const std::string& url) override;

    /// Knows the API level only, and answers as a current phone would.
    int AndroidStaticInt(std::string_view className, std::string_view field) const override;

private:
    virtual void HandToDesktop(const std::string& url);
};

} // namespace services
