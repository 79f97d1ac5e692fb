/*
 * Queues the notices and, frame by frame, opens the next one in the single dialog once that
 * dialog's node is inactive. A notice leaves the queue as it is shown, so being done also requires
 * a closed dialog.
 */
#include "foundation/dialog/StartupNotices.h"

#include "engine/ui/Text.h"
#include "foundation/dialog/DialogOpenClose.h"

void StartupNotices::Wait(std::string text) const {
    view.waitingFor->SetText(std::move(text));
    view.waiting.SetActive(true);
}

void StartupNotices::Tell(std::string text) {
    untold.push_back(std::move(text));
}

bool StartupNotices::IsDone() const {
    return untold.empty() && !view.dialog->GetNode().IsActive();
}

void StartupNotices::OnFrame() {
    if (untold.empty() || view.dialog->GetNode().IsActive()) {
        return;
    }
    view.waiting.SetActive(false);
    view.message->SetText(untold.front());
    untold.pop_front();
    view.dialog->Open();
}
