#pragma once

#include "engine/Prelude.h"

#include <map>
#include <string>
#include <vector>

namespace support {

/// Keeps count, over any number of scenes and runs, of the dialogs that exist and of those that have been on top.
/// Dialogs go by name, so one that several scenes build counts once.
class DialogCensus {
public:
    /// Counts the dialogs that exist now, open or not. The one that the filter belongs to has been seen.
    void Take(Node topFilter);

    std::vector<std::string> Unseen() const;

private:
    std::map<std::string, bool> seen_;
};

} // namespace support
