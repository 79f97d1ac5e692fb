#pragma once

#include "engine/core/Failure.h"
#include "services/device/DesktopDevice.h"

#include <optional>
#include <string>
#include <vector>

namespace support {

/// A device that is the same on every machine, and notes the links that it would open.
class FakeDevice final : public services::DesktopDevice {
public:
    std::string AppVersion() const override { return version; }
    services::SystemLanguage Language() const override { return language; }
    std::string Model() const override { return "Test Phone"; }
    std::string OperatingSystem() const override { return "Test OS 1"; }

    int AndroidStaticInt(std::string_view className, std::string_view field) const override {
        DesktopDevice::AndroidStaticInt(className, field);
        return apiLevel ? *apiLevel : throw engine::Failure("the bridge does not answer");
    }

    std::string version = DesktopDevice::AppVersion();
    services::SystemLanguage language = services::SystemLanguage::English;
    /// Without one, reading it fails.
    std::optional<int> apiLevel = 34;
    std::vector<std::string> openedUrls;

private:
    void HandToDesktop(const std::string& url) override { openedUrls.push_back(url); }
};

} // namespace support
