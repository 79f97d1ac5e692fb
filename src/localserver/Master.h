#pragma once

#include "localserver/Records.h"

#include <array>
#include <string_view>

namespace localserver {

/// What the operator decides, from a JSON master file. docs/server.md describes the file.
struct Master {
    /// Japanese, then English.
    using Translations = std::array<std::string, 2>;

    /// Offered once to every account, from `start` until `end`.
    struct Present {
        int id = 0;
        int item_id = 0;
        int count = 0;
        Translations titles;
        Translations descriptions;
        engine::DateTime start;
        engine::DateTime end = engine::DateTime().AddTicks(engine::DateTime::MaxTicks);
    };

    /// These throw `engine::Failure` for a file that cannot be read or is malformed.
    static Master Parse(std::string_view json);
    static Master Load(const std::string& path);
    static Master Shipped();

    std::vector<GeneralMpo> general;
    std::vector<AdInfoMpo> ads;
    std::vector<UpdateMpo> updates;
    std::vector<ProductMpo> products;
    std::vector<Present> presents;
    int deletionWaitHours = 0;
};

} // namespace localserver
