#pragma once

#include "server/wire/records/base/BaseParamMpo.h"

#include <utility>

namespace Kitebase::Api::Shared::Base {

/// The base of the reply records. One made in code has an empty header; a decoded one has what the wire carried.
struct MpoBase {
    MpoBase() = default;
    explicit MpoBase(std::string error) { baseParam->error = std::move(error); }

    std::optional<BaseParamMpo> baseParam = BaseParamMpo();

    static constexpr std::tuple Keys{&MpoBase::baseParam};
};

} // namespace Kitebase::Api::Shared::Base
