/*
 * Puts the application's identifier into the configured address and has the device open it.
 */
#include "foundation/platform/StorePage.h"

#include "engine/assets/Settings.h"
#include "engine/core/Format.h"
#include "engine/core/RunLocal.h"
#include "services/device/Device.h"

void OpenStorePage() {
    auto& device = engine::Use<services::Device>();
    device.OpenUrl(engine::Format(engine::Settings("Links").GetString("storePage"), device.AppIdentifier()));
}
