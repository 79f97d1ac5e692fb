#pragma once

#include "engine/input/Input.h"
#include "support/SceneFixture.h"

namespace support {

/// For tests of the title's pages, in the whole game.
class TitleFixture : public SceneFixture {
protected:
    using Fault = DirectHttpClient::Fault;

    /// Replaces the scene at once, whatever is under way in it.
    void JumpTo(SceneName scene) {
        engine::Scene::Load(NameOf(scene));
        Frames(3);
    }

    /// Clicks, and lets the server answer and any dialog open or close.
    void Choose(std::string_view name) {
        Click(name);
        Seconds(0.5);
    }

    /// Replaces the text of the input field on show, as an input method does.
    void Type(const std::string& text) {
        using Kind = engine::TextEvent::Kind;
        constexpr int LongestText = 16;
        Click("Input");
        engine::Input::Queue(engine::TextEvent{Kind::End});
        for (int i = 0; i < LongestText; ++i) {
            engine::Input::Queue(engine::TextEvent{Kind::Backspace});
        }
        engine::Input::Queue(engine::TextEvent{Kind::Compose, text});
        engine::Input::Queue(engine::TextEvent{Kind::Insert, text});
        Frames(2);
    }

    /// Flings the list on show to its end.
    void ScrollToEnd() {
        const Vec2 middle = CenterOf(FindVisible("List"));
        for (int i = 0; i < 8; ++i) {
            Drag(middle, middle + Vec2(0, 300), 4);
            Seconds(0.5);
        }
        Seconds(1);
    }
};

} // namespace support
