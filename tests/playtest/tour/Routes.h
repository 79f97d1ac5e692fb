#pragma once

// Each route may arrange the save, the server and the clock, and then goes by touches. A new dialog needs a step in
// one of them, or the tour fails.

#include "playtest/tour/TourStage.h"

namespace playtest {

// MenuRoutes.cpp

void TourFirstLaunch(TourStage& tour);
void TourTitle(TourStage& tour);
void TourShops(TourStage& tour);
void TourServerPages(TourStage& tour);
void TourOffline(TourStage& tour);
void TourSettings(TourStage& tour);
void TourRackets(TourStage& tour);
/// The same screens with the longest names and the biggest numbers.
void TourVeteran(TourStage& tour);

// CourtRoutes.cpp

void TourTraining(TourStage& tour);
void TourMatch(TourStage& tour);

// NoticeRoute.cpp

/// What stands before the game when it cannot start yet: the wait for a held save, and each notice.
void TourNotices(TourStage& tour);

// UnopenedRoute.cpp

/// The one route that does not go by touches: what no flow of the game opens, or only luck does.
void TourUnopened(TourStage& tour);

} // namespace playtest
