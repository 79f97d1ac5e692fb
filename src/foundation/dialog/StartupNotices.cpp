#include "foundation/dialog/StartupNotices.h"

#include "engine/ui/Text.h"
#include "foundation/dialog/DialogOpenClose.h"

void StartupNotices::SetWaiting(bool waiting) const {
    view.waiting.SetActive(waiting);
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
    SetWaiting(false);
    view.message->SetText(untold.front());
    untold.pop_front();
    view.dialog->Open();
}
