#pragma once

#include "engine/time/DateTime.h"
#include "server/wire/records/Record.h"

namespace Velloran::Api::Shared::Present {

struct PresentMpo {
    int id = 0;
    /// The kind of item; 1 is coins.
    int item_id = 0;
    int count = 0;
    std::string title;
    std::string description;
    /// When it was issued.
    engine::DateTime start;
    /// When it expires.
    engine::DateTime end;

    static constexpr std::tuple Keys{&PresentMpo::id,    &PresentMpo::item_id,     &PresentMpo::count,
                                     &PresentMpo::title, &PresentMpo::description, &PresentMpo::start,
                                     &PresentMpo::end};
};

} // namespace Velloran::Api::Shared::Present
