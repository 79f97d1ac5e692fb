/*
 * Switches the loading and error nodes through static calls that reach the component created last.
 * `OnCreate` records that component, so calls made before it have no effect.
 */
#include "foundation/dialog/CommunicationPanel.h"

namespace {

RunLocal<Ref<CommunicationPanel>> instance;

} // namespace

void CommunicationPanel::OpenLoad() {
    Show(&View::loadinigObject, true);
}

void CommunicationPanel::CloseLoad() {
    Show(&View::loadinigObject, false);
}

bool CommunicationPanel::IsLoading() {
    // No separate flag is kept: the node's own active state is the answer.
    return *instance && (*instance)->view.loadinigObject.IsActive();
}

void CommunicationPanel::OpenError() {
    Show(&View::errorObject, true);
}

void CommunicationPanel::CloseError() {
    Show(&View::errorObject, false);
}

void CommunicationPanel::OnCreate() {
    *instance = this;
}

void CommunicationPanel::Show(Node View::*part, bool shown) {
    if (const Ref<CommunicationPanel> panel = *instance) {
        (panel->view.*part).SetActive(shown);
    }
}
