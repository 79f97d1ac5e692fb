#pragma once

#include "engine/task/Task.h"
#include "server/transport/FormFields.h"
#include "server/wire/records/present/PresentsMpo.h"

namespace Velloran::Api::Shared::Present {

class IPresentController {
public:
    using Text = Kitebase::Network::FormValue;

    virtual ~IPresentController() = default;

    /// The presents that wait to be claimed.
    virtual engine::Task<std::optional<PresentsMpo>> LoadPresentList(const Text& generate_id) = 0;
    /// The presents claimed earlier.
    virtual engine::Task<std::optional<PresentsMpo>> LoadPresentHistoryList(const Text& generate_id) = 0;
    /// Claims one.
    virtual engine::Task<std::optional<PresentsMpo>> GetPresent(const Text& generate_id, int present_id) = 0;
};

} // namespace Velloran::Api::Shared::Present
