/*
 * Declares the call that records an install referrer with its click and install start times, so
 * that callers can depend on it without the transport behind it.
 */
#pragma once

#include "engine/task/Task.h"
#include "engine/time/DateTime.h"

namespace Kitebase::InstallReferrer {

class IInstallReferrerController {
public:
    virtual ~IInstallReferrerController() = default;

    virtual engine::Task<> InsertInstallReferrerHistory(const std::string& generate_id, const std::string& referrer,
                                                        engine::DateTime click_datetime,
                                                        engine::DateTime install_begin_datetime) = 0;
};

} // namespace Kitebase::InstallReferrer
