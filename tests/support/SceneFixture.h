#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Localization.h"
#include "foundation/scene/LoadCushion.h"
#include "foundation/scene/SceneName.h"
#include "scenes/startup/RacketArt.h"
#include "support/GameStage.h"

namespace support {

/// Plays one scene in English, without the start-up. Every other scene is empty.
class SceneFixture : public GameTest {
protected:
    void Enter(SceneName name, void (*build)(Node)) {
        engine::Run::Program program;
        for (const std::string_view each : SceneNames) {
            program.scenes.push_back({std::string(each), [](Node) {}});
        }
        program.scenes.front().build = scenes::BuildRacketModelManager;
        program.scenes.at(static_cast<std::size_t>(name)).build = build;
        *LoadCushion::MainEnd = true;
        Kitebase::Localization::Localization::Initialize(Language::English);
        run->Launch(std::move(program));
        Frames();
        engine::Scene::Load(NameOf(name));
        Frames(2);
    }

    /// Waits for the button to show and to settle, and taps it.
    void Click(std::string_view name) {
        ASSERT_TRUE(Until([name] { return static_cast<bool>(FindVisible(name)); })) << name;
        Seconds(0.4);
        Tap(FindVisible(name));
    }

    /// The visible labels at and below the node, joined by bars.
    static std::string Words(std::string_view name, Node within = {}) {
        std::string words;
        FindVisible(name, within).Visit([&words](Node node) {
            if (const auto label = node.Get<ui::Text>(); label && node.IsActiveInHierarchy()) {
                words += (words.empty() ? "" : "|") + label->GetText();
            }
        });
        return words;
    }
};

} // namespace support
