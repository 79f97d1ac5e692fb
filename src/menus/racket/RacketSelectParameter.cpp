/*
 * Draws one racket in the list and tells the manager when it reaches the centre. SetRow has to
 * come first, since the button and the arrival both read the row. After that NodeUpdate tracks the
 * distance from the centre, and acts when a limit is crossed rather than in each frame.
 */
#include "menus/racket/RacketSelectParameter.h"

#include "engine/ui/Image.h"
#include "foundation/data/Data.h"
#include "foundation/utility/Utility.h"
#include "match/master/RacketModelData.h"
#include "match/master/RacketModelManager.h"
#include "menus/racket/RacketSelectManager.h"

namespace {

/// Farther from the centre than this, a node draws nothing.
constexpr float DrawDistance = 4000;
constexpr float TuckedX = -65;
constexpr Color MaskTint{0.1F, 0.1F, 0.1F, 1};

} // namespace

void RacketSelectParameter::SetRow(const RacketModelData& racket) {
    mst = &racket;
    // Images are counted from 0: the racket with id 1 asks for image 0.
    RacketModelManager::Instance()->RacketImageSet(racket.racketID - 1, view.racketImage);
    Utility::ShowOnly(view.rarityFrame, racket.rarity);
    // A stored value of 0 means that the racket is not owned.
    SetOwned(Data::GetRacketData(racket.racketID) != 0);
}

void RacketSelectParameter::SetOwned(bool owned) {
    setOn = owned;
    view.racketImage->SetColor(owned ? Color::White : MaskTint);
    view.lockImage.SetActive(!owned);
    view.gachaLock.SetActive(!owned);
    ShowProminence();
}

void RacketSelectParameter::RacketSelectButton() const {
    view.manager->Choose(*mst, setOn);
    view.manager->TouchScrollSet(setOn, mst->racketID);
}

void RacketSelectParameter::NodeUpdate() {
    const float distance = std::abs(GetNode().ToLocal(view.canvasFrame.Position()).y);
    // Exactly at the limit neither test holds, and the node stays as it is.
    if (inScreen ? distance > DrawDistance : distance < DrawDistance) {
        inScreen = !inScreen;
        view.nodeParent.SetActive(inScreen);
    }
    if (view.manager->IsScrolling()) {
        return;
    }
    // Hidden nodes too: a long scroll leaves the node that was centred far behind.
    const bool centred = distance < Pitch / 2;
    // Half of 150 to either side: a node at 74 is centred, one at 75 is not. Leaving the centre
    // only tucks the node back.
    if (std::exchange(setRacket, centred) != centred) {
        ShowProminence();
        if (centred) {
            ArriveAtCentre();
        }
    }
}

void RacketSelectParameter::ArriveAtCentre() {
    if (setOn) {
        view.manager->RacketSelect(*mst);
    } else {
        view.manager->NotRacketSelect(*mst);
    }
    view.manager->ModelCheck(mst->racketID, setOn);
}

void RacketSelectParameter::ShowProminence() const {
    // Depends on two flags, so both SetOwned and NodeUpdate call this after a change.
    const bool prominent = IsCentredAndOwned();
    view.nodeFrame->SetColor(prominent ? view.selectColor : view.notSelectColor);
    view.nodeParent.SetLocalPosition({prominent ? 0 : TuckedX, view.nodeParent.LocalPosition().y, 0});
}
