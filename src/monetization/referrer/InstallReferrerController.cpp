/*
 * Posts the install referrer and its two times to the server as a form, and returns the task of
 * that post for the caller to await.
 */
#include "monetization/referrer/InstallReferrerController.h"

namespace Kitebase::InstallReferrer {

engine::Task<> InstallReferrerController::InsertInstallReferrerHistory(const std::string& generate_id,
                                                                       const std::string& referrer,
                                                                       engine::DateTime click_datetime,
                                                                       engine::DateTime install_begin_datetime) {
    constexpr int TimeoutSeconds = 30;
    // The times go as text without a zone: 5 March 2024, 9:07:03 becomes "2024/03/05 9:07:03", the
    // hour unpadded.
    const FormFields form{
        {"generate_id", generate_id},
        {"referrer", referrer},
        {"click_datetime", click_datetime.ToString(StandardCulture.dateTimePattern)},
        {"install_begin_datetime", install_begin_datetime.ToString(StandardCulture.dateTimePattern)},
    };
    return PostAsync("InsertInstallReferrerHistory", form, TimeoutSeconds);
}

} // namespace Kitebase::InstallReferrer
