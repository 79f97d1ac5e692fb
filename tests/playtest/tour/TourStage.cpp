/*
 * Turns the names used by the routes into taps, waits and typed text, and throws when a node does
 * not come in time. Click and Type wait for a node that can be tapped, while Await is content with
 * one that shows. Pictures and logged faults go to the album, which is held by reference and must
 * outlive the stage.
 */
#include "playtest/tour/TourStage.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "support/ScreenInspection.h"

#include <fmt/format.h>

namespace playtest {
namespace {

Node FindTappable(std::string_view name) {
    Node found;
    engine::Scene::Visit([&](Node node) {
        // The first match of the walk wins when several nodes share a name. With no match the node
        // stays empty, which reads as false.
        if (!found && node.Name() == name && node.IsActiveInHierarchy() && support::CanBeTapped(node)) {
            found = node;
        }
    });
    return found;
}

} // namespace

TourStage::TourStage(Album& album, services::SystemLanguage language) : album_(album) {
    // Set before the run is made, so that the run starts on a device that already has this
    // language.
    device.language = language;
    NewRun();
}

void TourStage::Equip() {
    GameStage::Equip();
    engine::Screen::SetSize(ui::CanvasSize);
    // A fixed seed, so the draws start from the same point in every tour.
    engine::Random::Seed(1);
}

void TourStage::Click(std::string_view name, double settleSeconds) {
    Tap(AwaitTappable(name));
    Seconds(settleSeconds);
}

void TourStage::Visit(std::string_view name, std::string_view picture) {
    Click(name);
    Picture(picture);
}

void TourStage::Await(std::string_view name, double settleSeconds, double limitSeconds) {
    if (!Until([name] { return static_cast<bool>(FindVisible(name)); }, limitSeconds)) {
        throw std::runtime_error(fmt::format("{} never showed", name));
    }
    Seconds(settleSeconds);
}

void TourStage::Type(const std::string& text) {
    using Kind = engine::TextEvent::Kind;
    const Node field = AwaitTappable("Input");
    Tap(field);
    // Backspace deletes what stands before the caret, so the caret goes to the end first. One
    // Backspace for each permitted character clears even a full field.
    engine::Input::Queue(engine::TextEvent{Kind::End});
    for (int i = 0; i < field.Get<ui::InputField>()->characterLimit; ++i) {
        engine::Input::Queue(engine::TextEvent{Kind::Backspace});
    }
    engine::Input::Queue(engine::TextEvent{Kind::Insert, text});
    Frames(2);
}

void TourStage::ScrollToEnd() {
    constexpr int Flings = 8;
    const Vec2 middle = CenterOf(AwaitTappable("List"));
    for (int i = 0; i < Flings; ++i) {
        Drag(middle, middle + Vec2(0, 300), 4);
        // Lets the list coast before it is caught again.
        Seconds(0.5);
    }
    Seconds(1);
}

void TourStage::ReportLog() {
    for (const std::string& fault : log.TakeFaults()) {
        album_.AddFault(fault);
    }
    for (const support::LogRecorder::Line& line : log.lines) {
        if (line.text.starts_with("Localization UndefinedKey")) {
            album_.AddFault(line.text);
        }
    }
}

Node TourStage::AwaitTappable(std::string_view name) {
    if (!Until([name] { return static_cast<bool>(FindTappable(name)); })) {
        throw std::runtime_error(fmt::format("{} could not be tapped", name));
    }
    // Until tells no more than yes or no, so the node is looked up again. No frame passes in
    // between, so it is still there.
    return FindTappable(name);
}

} // namespace playtest
