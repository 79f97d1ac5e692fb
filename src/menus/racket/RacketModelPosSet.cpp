/*
 * Converts two slider values into the racket's offset in the match and, by the same share, into
 * the place of the preview image. OnStart reads the stored offset, the slider handlers change the
 * members and the preview, and SaveModelPos writes the members back.
 */
#include "menus/racket/RacketModelPosSet.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/DialogOpenClose.h"

namespace {

// In the match, in metres.
constexpr float DefaultHeight = 0.09F;
constexpr Vec2 GripReach{0.1F, 0.11F};
/// The same in the preview, in its own units.
constexpr Vec2 PreviewReach{22.5F, 45};

} // namespace

void RacketModelPosSet::OnStart() {
    posX = Data::RacketGripPosX();
    posY = Data::RacketGripPosY();
    view.posXSlider->SetValue(posX / GripReach.x * SliderReach);
    // The inverse of RacketGripPosYSet: a stored 0.145 is 0.055 above the default, which gives a
    // slider value of 5.
    view.posYSlider->SetValue((posY - DefaultHeight) / GripReach.y * SliderReach);
}

void RacketModelPosSet::RacketGripPosXSet(Ref<ui::Slider> slider) {
    const float share = slider->Value() / SliderReach;
    posX = share * GripReach.x;
    const Node preview = view.racketImage->GetNode();
    preview.SetLocalPosition({share * PreviewReach.x, preview.LocalPosition().y, 0});
}

void RacketModelPosSet::RacketGripPosYSet(Ref<ui::Slider> slider) {
    const float share = slider->Value() / SliderReach;
    posY = share * GripReach.y + DefaultHeight;
    const Node preview = view.racketImage->GetNode();
    preview.SetLocalPosition({preview.LocalPosition().x, share * PreviewReach.y, 0});
}

void RacketModelPosSet::SaveModelPos() const {
    Data::SetRacketGripPosX(posX);
    Data::SetRacketGripPosY(posY);
    view.dialog->Close();
}

void RacketModelPosSet::SetDefault() {
    view.posXSlider->SetValue(0);
    view.posYSlider->SetValue(0);
    // Called outright, so that the members and the preview follow without relying on SetValue to
    // notify.
    RacketGripPosXSet(view.posXSlider);
    RacketGripPosYSet(view.posYSlider);
}
