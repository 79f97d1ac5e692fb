/*
 * Holds a star's index and controller, and reports its selection to ChangeStar, which relights the
 * active stars.
 */
#include "menus/rating/AppRateStar.h"

#include "menus/rating/AppRateController.h"

void AppRateStar::Initialize(int newIndex, Ref<AppRateController> controller) {
    index = newIndex;
    appRateController = controller;
}

void AppRateStar::Select() const {
    appRateController->ChangeStar(index);
}
