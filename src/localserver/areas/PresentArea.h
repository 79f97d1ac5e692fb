#pragma once

// The master's presents, each of which an account may claim once.

#include "localserver/areas/Request.h"

namespace localserver::PresentArea {

PresentsMpo LoadPresentList(const Request& request);
/// Newest first. The `start` of each is when it was claimed.
PresentsMpo LoadPresentHistoryList(const Request& request);
/// Answers with the present that it hands over.
PresentsMpo GetPresent(const Request& request);

} // namespace localserver::PresentArea
