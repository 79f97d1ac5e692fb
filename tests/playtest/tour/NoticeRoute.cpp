/*
 * Pictures the waits and notices that can stand before the game. It launches the notice program in
 * place of the game and hands the texts to StartupNotices itself, so no save or server has to be
 * damaged or held for it.
 */
#include "app/StartupNotice.h"
#include "engine/scene/Scene.h"
#include "foundation/dialog/StartupNotices.h"
#include "playtest/tour/Routes.h"
#include "scenes/Program.h"
#include "scenes/Texts.h"

namespace playtest {

void TourNotices(TourStage& tour) {
    tour.run->Launch(scenes::NoticeProgram());
    const Ref<StartupNotices> notices = engine::Scene::Find<StartupNotices>();
    for (const auto& [waiting, picture] : {std::pair{text::WaitingForSave, "waiting-for-save"},
                                           std::pair{text::WaitingForServerData, "waiting-for-server-data"}}) {
        // The second wait simply replaces the first; there is nothing to tap in between.
        notices->Wait(app::StartupNotice{waiting, {}}.Text());
        tour.Seconds(1);
        tour.Picture(picture);
    }

    const std::string save = tour.dataFolder.PathOf("save.db");
    const std::string server = tour.dataFolder.PathOf("server");
    // The paths serve to fill in the texts; no file is opened here.
    const std::pair<app::StartupNotice, const char*> told[] = {
        {{text::HeldSave, save}, "held-save"},
        {{text::ReadOnlySave, save}, "read-only-save"},
        {{text::DamagedSave, save + ".damaged"}, "damaged-save"},
        {{text::DamagedServerData, server + "/server.db.damaged"}, "damaged-server-data"},
        {{text::ServerOffline, server}, "server-offline"},
        {{text::ServerHeld, server}, "server-held"},
    };
    for (const auto& [notice, picture] : told) {
        notices->Tell(notice.Text());
        tour.Seconds(1);
        tour.Picture(picture);
        // Closes this notice before the next is told, so two are not waiting at once.
        tour.Click("Ok");
    }
    if (!notices->IsDone()) {
        throw std::runtime_error("the last notice did not close");
    }
}

} // namespace playtest
