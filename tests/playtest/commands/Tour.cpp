/*
 * Runs a fixed list of routes in order, each on a stage of its own, while one album gathers the
 * pictures and faults of them all.
 */
#include "playtest/commands/Tour.h"

#include "playtest/tour/Routes.h"

#include <fmt/format.h>

namespace playtest {

Report PlayTour(const TourOptions& options) {
    using services::SystemLanguage;
    const SystemLanguage language = options.language == "ja" ? SystemLanguage::Japanese : SystemLanguage::English;

    Album album(options.folder);
    for (const auto route : {TourFirstLaunch, TourTraining, TourTitle, TourShops, TourServerPages, TourOffline,
                             TourSettings, TourRackets, TourVeteran, TourMatch, TourUnopened, TourNotices}) {
        TourStage stage(album, language);
        // A route that throws loses only its own remaining steps: the error becomes a fault, its
        // log is still reported below, and the next route runs.
        try {
            route(stage);
        } catch (const std::exception& error) {
            album.AddFault(fmt::format("the way was lost: {}", error.what()));
        }
        stage.ReportLog();
    }
    return album.Close();
}

} // namespace playtest
