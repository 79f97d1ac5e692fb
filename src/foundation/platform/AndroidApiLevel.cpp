/*
 * Reads the API level once a run and answers from the kept value.
 */
#include "foundation/platform/AndroidApiLevel.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "services/device/Device.h"

namespace {

constexpr int FirstModernLevel = 26;
constexpr int UnknownLevel = 999;

// The initial 999 is not below 26, so an unread level counts as not older.
engine::RunLocal<int> androidVersion{UnknownLevel};
engine::RunLocal<bool> isInitialized;

} // namespace

void AndroidApiLevel::Initialize() {
    if (*isInitialized) {
        return;
    }
    // The flag is set after the read, so a throw leaves it unset.
    try {
        *androidVersion = engine::Use<services::Device>().AndroidStaticInt("android.os.Build$VERSION", "SDK_INT");
        *isInitialized = true;
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

bool AndroidApiLevel::IsOlder() {
    Initialize();
    return *androidVersion < FirstModernLevel;
}
