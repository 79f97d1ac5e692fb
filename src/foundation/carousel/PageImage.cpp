/*
 * Asks the dot's carousel to go to the dot's page number.
 */
#include "foundation/carousel/PageImage.h"

#include "foundation/carousel/PageController.h"

void PageImage::JumpPage() const {
    pc->JumpPage(pageNumber);
}
