#include "support/Stage.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace support {

using engine::TouchEvent;

void Stage::NewRun() {
    run.emplace();
    audio.SetSuspended(false);
    Equip();
}

void Stage::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        PlayFrame();
    }
}

void Stage::Seconds(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Stage::Until(const std::function<bool()>& condition, double limitSeconds) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames * double{FrameSeconds} >= limitSeconds) {
            return false;
        }
        PlayFrame();
    }
    return true;
}

Node Stage::FindVisible(std::string_view name, Node within) {
    Node found;
    const auto consider = [&](Node node) { found = node.Name() == name && node.IsActiveInHierarchy() ? node : found; };
    within ? within.Visit(consider) : engine::Scene::Visit(consider);
    return found;
}

Vec2 Stage::CenterOf(Node node) {
    return ui::CanvasToScreen(node.ToWorld({node.LocalRect().Center(), 0}));
}

void Stage::Press(Vec2 position) {
    engine::Input::Queue(TouchEvent{TouchEvent::Kind::Down, position});
    PlayFrame();
}

void Stage::MoveTo(Vec2 position) {
    engine::Input::Queue(TouchEvent{TouchEvent::Kind::Move, position});
    PlayFrame();
}

void Stage::Release() {
    engine::Input::Queue(TouchEvent{TouchEvent::Kind::Up, engine::Input::PointerPosition()});
    PlayFrame();
}

void Stage::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Stage::Tap(Node node) {
    if (!node || !node.IsActiveInHierarchy()) {
        throw std::logic_error(node ? "cannot tap the hidden node " + node.Name() : "there is no such node to tap");
    }
    Tap(CenterOf(node));
}

void Stage::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) {
        MoveTo(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    Release();
}

void Stage::Back() {
    engine::Input::Queue(engine::BackKeyEvent{});
    PlayFrame();
}

void Stage::Equip() {
    engine::Provide<engine::Clock>(clock);
    engine::Provide<engine::PrefsStore>(save);
    engine::Provide<engine::AudioDevice>(audio);
}

void Stage::PlayFrame() {
    clock.Advance(FrameSeconds);
    run->Frame(FrameSeconds);
}

} // namespace support
