/*
 * Turns attribution events and ad revenue into lines of the event file, unless `silent` drops them
 * first.
 */
#include "services/analytics/FileAttribution.h"

#include "services/analytics/EventFile.h"

#include <nlohmann/json.hpp>

namespace services {

void FileAttribution::TrackEvent(const Event& event) {
    if (silent) {
        return;
    }
    nlohmann::ordered_json fields{{"token", event.token}};
    // Parts that were not given are left out of the line altogether, so a missing "revenue" key
    // differs from a revenue of 0.
    if (event.revenue) {
        fields["revenue"] = event.revenue->amount;
        fields["currency"] = event.revenue->currency;
    }
    if (!event.transactionId.empty()) {
        fields["transactionId"] = event.transactionId;
    }
    file_.Append("attribution", "event", fields);
}

void FileAttribution::TrackAdRevenue(const std::string& source, const Revenue& revenue) {
    if (!silent) {
        file_.Append("attribution", "adRevenue",
                     {{"source", source}, {"revenue", revenue.amount}, {"currency", revenue.currency}});
    }
}

} // namespace services
