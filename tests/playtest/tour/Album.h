#pragma once

#include "playtest/Report.h"
#include "support/DialogCensus.h"

#include <set>

namespace playtest {

/// The tour's pictures, and what is wrong in them.
class Album {
public:
    explicit Album(std::string folder) : folder_(std::move(folder)) {}

    /// Inspects the present frame, and writes it as the next numbered PNG.
    void Add(std::string_view name);
    /// It is put down to the last picture.
    void AddFault(std::string_view fault);

    /// Also faults every scene and dialog of which there is no picture.
    Report Close();

private:
    std::string folder_;
    int count_ = 0;
    std::string lastPicture_ = "start";
    std::vector<std::string> faults_;
    std::set<std::string, std::less<>> scenes_;
    support::DialogCensus dialogs_;
};

} // namespace playtest
