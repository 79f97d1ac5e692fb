/*
 * Checks how a locale becomes a language name, and which links a device hands to the desktop,
 * using a fake that records them.
 */
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(Device, NamesTheLanguageOfALocale) {
    // The language code must match whole: "jam_JM" begins with "ja" yet gives Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "Japanese"}, {"th", "Thai"},  {"de_DE@euro", "German"},
        {"C.UTF-8", "English"},      {"", "English"}, {"jam_JM", "Unknown"},
    };
    for (const auto& [locale, name] : cases) {
        EXPECT_EQ(NameOf(SystemLanguageOfLocale(locale)), name) << locale;
    }
}

TEST(Device, OpensWebAndMailLinksOnly) {
    support::FakeDevice device;
    const std::vector<std::string> safe{"http://a.example", "HTTPS://a.example/?b=c", "mailto:a@b.example?subject=c"};
    for (const std::string& url : safe) {
        device.OpenUrl(url);
    }
    for (const char* url : {"", "file:///etc/passwd", "/usr/bin/xterm", "--help", "https://a.example\n--help"}) {
        device.OpenUrl(url);
    }
    // Order and spelling count too, so "HTTPS" must arrive in capitals.
    EXPECT_EQ(device.openedUrls, safe);
}

} // namespace
} // namespace services
