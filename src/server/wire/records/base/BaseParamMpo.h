#pragma once

#include "engine/time/DateTime.h"
#include "server/wire/records/Record.h"

namespace Kitebase::Api::Shared::Base {

struct UpdateMpo;

/// The header of a reply.
struct BaseParamMpo {
    // Defined where `UpdateMpo`, which has a header of its own, is complete.
    BaseParamMpo();
    BaseParamMpo(const BaseParamMpo& other);
    BaseParamMpo(BaseParamMpo&& other) noexcept;
    BaseParamMpo& operator=(const BaseParamMpo& other);
    BaseParamMpo& operator=(BaseParamMpo&& other) noexcept;
    ~BaseParamMpo();

    engine::DateTime server_datetime;
    /// Empty on success.
    std::string error;
    MessagePack::List<UpdateMpo> updateMpoes;

    static constexpr std::tuple Keys{&BaseParamMpo::server_datetime, &BaseParamMpo::error, &BaseParamMpo::updateMpoes};
};

} // namespace Kitebase::Api::Shared::Base
