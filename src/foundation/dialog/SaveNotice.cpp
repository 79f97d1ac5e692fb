/*
 * Watches each frame whether saving keeps failing, and shows a message when that changes in either
 * direction. `CreateInstance` has to run first, as `TellHeldAtQuit` does nothing without an
 * instance.
 */
#include "foundation/dialog/SaveNotice.h"

#include "engine/scene/KeptCopy.h"
#include "engine/storage/Prefs.h"

namespace {

RunLocal<Ref<SaveNotice>> instance;

} // namespace

void SaveNotice::CreateInstance() {
    if (!*instance) {
        *instance = engine::KeptCopy(ResourcePath).Get<SaveNotice>();
    }
}

void SaveNotice::OnLateFrame() {
    // `failing` holds what was last told, so a lasting failure is announced once. The cause is
    // asked for only at that moment.
    if (engine::Prefs::KeepsFailing() != failing) {
        failing = !failing;
        Tell(!failing ? view.working : engine::Prefs::FailsForHold() ? view.held : view.failing);
    }
    if (secondsLeft > 0) {
        secondsLeft -= Time::UnscaledDelta();
        if (secondsLeft <= 0) {
            view.notice.SetActive(false);
        }
    }
}

void SaveNotice::TellHeldAtQuit() {
    if (const Ref<SaveNotice> notice = *instance) {
        notice->view.heldAtQuit.SetActive(true);
    }
}

void SaveNotice::Tell(Node message) {
    for (const Node shown : {view.failing, view.held, view.working}) {
        shown.SetActive(shown == message);
    }
    // From the start, also when the other message was still showing.
    view.notice.SetActive(false);
    // Switching the node off and on again restarts whatever plays on activation.
    view.notice.SetActive(true);
    secondsLeft = ShownSeconds;
}
