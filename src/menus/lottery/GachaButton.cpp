/*
 * Runs the animator while a draw can be had, acting only when that changes.
 */
#include "menus/lottery/GachaButton.h"

#include "engine/animation/Animator.h"
#include "menus/lottery/GachaManager.h"

void GachaButton::OnStart() {
    prevCanExecute = GachaManager::CanExecute();
    animator->SetEnabled(prevCanExecute);
}

void GachaButton::OnFrame() {
    const bool canExecute = GachaManager::CanExecute();
    if (std::exchange(prevCanExecute, canExecute) == canExecute) {
        return;
    }
    animator->SetEnabled(canExecute);
    if (canExecute) {
        animator->Restart();
    } else {
        // The animator may have been stopped in mid-swing, so the scale is put back to 1.
        GetNode().SetLocalScale(Vec3(1));
    }
}
