/*
 * Answers questions about the device from the product's constants, the locale variables, the
 * kernel and the machine's firmware data. Links take a path of their own: `OpenUrl` checks them,
 * and only those that pass reach `HandToDesktop`, which a subclass may replace without losing the
 * check.
 */
#include "services/device/DesktopDevice.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/device/Product.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace services {
namespace {

constexpr int ApiLevel = 34;

// Zeroed first, so the fields are empty strings if the call fails.
utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

bool IsWebOrMailLink(const std::string& url) {
    const auto startsWith = [&url](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // Taken as unsigned, since the bytes of UTF-8 text beyond ASCII could otherwise be negative
    // and count as controls.
    const bool hasControls = std::any_of(url.begin(), url.end(), [](unsigned char each) { return each < ' '; });
    return !hasControls && (startsWith("http://") || startsWith("https://") || startsWith("mailto:"));
}

} // namespace

std::string DesktopDevice::AppVersion() const {
    return Product::Version;
}

std::string DesktopDevice::AppIdentifier() const {
    return Product::Identifier;
}

std::string DesktopDevice::ProductName() const {
    return Product::Name;
}

SystemLanguage DesktopDevice::Language() const {
    // The first variable that is set and not empty decides, even if its language turns out to be
    // unknown. An empty `LC_ALL` passes the choice on to `LC_MESSAGES`.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale != nullptr && *locale != '\0') {
            return SystemLanguageOfLocale(locale);
        }
    }
    return SystemLanguageOfLocale({});
}

std::string DesktopDevice::Model() const {
    // If the file is missing or blank, the line stays empty and the machine type is used instead,
    // as in "PC (x86_64)".
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string line;
    std::getline(file, line);
    const std::string_view product = engine::Trim(line);
    return product.empty() ? engine::Format("PC ({0})", Kernel().machine) : std::string(product);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname kernel = Kernel();
    return engine::Format("{0} {1}", kernel.sysname, kernel.release);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (IsWebOrMailLink(url)) {
        HandToDesktop(url);
    } else {
        engine::Log::Notice("A link was not opened, because it is neither a web nor a mail address.");
    }
}

int DesktopDevice::AndroidStaticInt(std::string_view className, std::string_view field) const {
    if (className != "android.os.Build$VERSION" || field != "SDK_INT") {
        throw engine::Failure(engine::Format("{0} has no static field {1}", className, field));
    }
    return ApiLevel;
}

void DesktopDevice::HandToDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Notice("A link could not be opened: {0}", SDL_GetError());
    }
}

} // namespace services
