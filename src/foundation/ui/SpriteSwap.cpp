/*
 * Follows a button's state changes and redraws through one method, which keeps the image's own
 * sprite aside while another covers it.
 */
#include "foundation/ui/SpriteSwap.h"

#include "engine/ui/Image.h"

using State = ui::Button::State;

void SpriteSwap::SetSpriteState(SpriteState sprites) {
    sprites_ = sprites;
    Show(state_);
}

void SpriteSwap::OnCreate() {
    view_.button->onStateChanged.Add(Bind(this, &SpriteSwap::Show));
    Show(view_.button->IsInteractable() ? State::Normal : State::Disabled);
}

void SpriteSwap::Show(State state) {
    // Only in Normal does the image hold its own sprite; reading it in another state would save
    // the swapped one.
    if (state_ == State::Normal) {
        normal_ = view_.image->GetSprite();
    }
    state_ = state;
    const Sprite swapped = state == State::Pressed ? sprites_.pressed : sprites_.disabled;
    view_.image->SetSprite(state != State::Normal && swapped ? swapped : normal_);
}
