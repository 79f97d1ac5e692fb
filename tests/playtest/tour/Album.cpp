/*
 * Takes the numbered screenshots, inspects the frame each is taken of, and gathers the faults into
 * a report. Close compares the scenes and dialogs recorded by Add with the full lists, so it
 * belongs after the last Add.
 */
#include "playtest/tour/Album.h"

#include "engine/scene/Scene.h"
#include "foundation/scene/SceneName.h"
#include "support/ScreenInspection.h"
#include "support/Screenshot.h"

#include <fmt/format.h>

namespace playtest {
namespace {

/// This platform asks for no consent to tracking, so that scene is left before it is ever drawn.
constexpr SceneName UndrawnScene = SceneName::ATT;

} // namespace

void Album::Add(std::string_view name) {
    // Set before the inspection, because AddFault puts this name in front of each fault. A first
    // picture called title becomes 001-title.
    lastPicture_ = fmt::format("{:03}-{}", ++count_, name);
    support::Screenshot(fmt::format("{}/{}.png", folder_, lastPicture_));

    const support::ScreenInspection inspection = support::InspectScreen();
    for (const std::string& fault : inspection.faults) {
        AddFault(fault);
    }
    dialogs_.Take(inspection.filter);
    scenes_.insert(engine::Scene::ActiveName());
}

void Album::AddFault(std::string_view fault) {
    faults_.push_back(fmt::format("{}: {}", lastPicture_, fault));
}

Report Album::Close() {
    // A copy, so what Close finds missing goes into the report and not into faults_.
    Report report{.faults = faults_};
    for (const std::string_view scene : SceneNames) {
        report.Require(scenes_.contains(scene) || scene == NameOf(UndrawnScene),
                       fmt::format("scene {} was never seen", scene));
    }
    for (const std::string& dialog : dialogs_.Unseen()) {
        report.faults.push_back(dialog + " was never seen");
    }
    report.figures = {{"screens", count_}, {"faults", report.faults}};
    return report;
}

} // namespace playtest
