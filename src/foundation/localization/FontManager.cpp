/*
 * Publishes the newest manager for the run, picks the default font at creation, and counts the
 * labels in other fonts after a scene has loaded.
 */
#include "foundation/localization/FontManager.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace {

RunLocal<Ref<FontManager>> current;

} // namespace

Ref<FontManager> FontManager::Incetance() {
    return *current;
}

void FontManager::ForceChangeAllFont() {
    StartRoutine(CheckLabels());
}

void FontManager::OnCreate() {
    *current = this;
    // A failed load is only logged, and `defaultFont` then stays empty.
    try {
        defaultFont = view.chnFont ? view.chnFont : *engine::Resources::Load<engine::Font>(BuiltInFontPath);
    } catch (const std::exception& error) {
        Log::Error("Failed to load DefaltFont: {0}", error);
    }
}

Routine FontManager::CheckLabels() {
    // Until the frame ends, `OtherFontCount` still gives the result of the previous pass.
    co_await engine::EndOfFrame();
    otherFontCount = 0;
    engine::Scene::Visit([this](Node node) {
        const Ref<ui::Text> label = node.Get<ui::Text>();
        if (label && label->Style().font != defaultFont && label->Style().font != view.customFont) {
            ++otherFontCount;
        }
    });
}
