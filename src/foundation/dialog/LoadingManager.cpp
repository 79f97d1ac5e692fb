/*
 * Keeps one spinner, made from its resource on the first `Open` and reused afterwards. `Open` sets
 * the time-out and shows it, and `OnFrame` turns the image and counts down until `Close` or the
 * time-out hides it. Opens are not counted: a second one restarts the time-out, and a single
 * `Close` ends them all.
 */
#include "foundation/dialog/LoadingManager.h"

#include "engine/scene/KeptCopy.h"

namespace Kitebase::Utility {
namespace {

RunLocal<Ref<LoadingManager>> instance;

void LogFailure(std::string_view method, const std::exception& error) {
    Log::Error("{0} {1} error: {2}", "LoadingManager", method, error);
}

} // namespace

void LoadingManager::Open(float timeOutSeconds) {
    // An exception ends in the log, so the caller carries on without a spinner.
    try {
        if (!*instance) {
            *instance = engine::KeptCopy(ResourcePath).Get<LoadingManager>();
        }
        (*instance)->timeOutSeconds = timeOutSeconds;
        (*instance)->Show(true);
    } catch (const std::exception& error) {
        LogFailure("Open", error);
    }
}

void LoadingManager::Close() {
    try {
        if (*instance) {
            (*instance)->Show(false);
        }
    } catch (const std::exception& error) {
        LogFailure("Close", error);
    }
}

void LoadingManager::OnFrame() {
    if (!isActive) {
        return;
    }
    spinner.Turn(view.rotateObject, RotateAngle);
    timeOutSeconds -= Time::Delta();
    if (timeOutSeconds <= 0) {
        Log::Error("LoadingManager: time out.");
        Close();
    }
}

void LoadingManager::Show(bool shown) {
    isActive = shown;
    view.loadingObject.SetActive(shown);
}

} // namespace Kitebase::Utility
