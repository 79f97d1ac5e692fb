/*
 * Handles a drop-down that swaps the plane's sprite and a slider that scales it, with the scale
 * written out in a label.
 */
#include "foundation/debug/PlaneDebug.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/scene/SceneChange.h"

namespace {

constexpr float PlaneThickness = 0.1F;

} // namespace

void PlaneDebug::PlaneChenge(Ref<ui::Dropdown> dropdown) const {
    // A negative choice becomes a huge unsigned index, so this one comparison refuses it too.
    if (const auto index = static_cast<std::size_t>(dropdown->Value()); index < view.planesprite.size()) {
        view.plane->sprite = view.planesprite[index];
    }
}

void PlaneDebug::PlaneSizeChenge(Ref<ui::Slider> slider) const {
    const float scale = slider->Value();
    view.plane->GetNode().SetLocalScale({scale, scale, PlaneThickness});
    view.text->SetText(engine::ToString(scale));
}

void PlaneDebug::Title() {
    SceneChange::FadeCanvasGroup(SceneName::Title);
}

// Fills the label from the slider's initial value, as the change handler has not run yet.
void PlaneDebug::OnStart() {
    view.text->SetText(engine::ToString(view.slider->Value()));
}
