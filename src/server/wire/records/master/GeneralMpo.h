/*
 * Defines a general-purpose row of numbers, texts and two times, which travels as one array of
 * thirteen elements.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "server/wire/records/Record.h"

namespace Kitebase::Api::Shared::Master {

/// A row of tuning values. Its id says what the columns mean.
struct GeneralMpo {
    int id = 0;
    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    int int4 = 0;
    int int5 = 0;
    std::string string1;
    std::string string2;
    std::string string3;
    std::string string4;
    std::string string5;
    engine::DateTime start;
    engine::DateTime end;

    // Position alone ties a column to its element: `id` is 0, `string1` is 6 and `start` is 11.
    // Moving an entry shifts the ones behind it.
    static constexpr std::tuple Keys{
        &GeneralMpo::id,      &GeneralMpo::int1,    &GeneralMpo::int2,    &GeneralMpo::int3,    &GeneralMpo::int4,
        &GeneralMpo::int5,    &GeneralMpo::string1, &GeneralMpo::string2, &GeneralMpo::string3, &GeneralMpo::string4,
        &GeneralMpo::string5, &GeneralMpo::start,   &GeneralMpo::end};
};

} // namespace Kitebase::Api::Shared::Master
