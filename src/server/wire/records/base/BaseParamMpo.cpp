/*
 * Breaks a cycle of types: `UpdateMpo` inherits a header held by value, and the header holds a
 * vector of `UpdateMpo`, whose copying and destruction need the complete element.
 */
#include "server/wire/records/base/BaseParamMpo.h"

#include "server/wire/records/base/UpdateMpo.h"

namespace Kitebase::Api::Shared::Base {

BaseParamMpo::BaseParamMpo() = default;
BaseParamMpo::BaseParamMpo(const BaseParamMpo& other) = default;
BaseParamMpo::BaseParamMpo(BaseParamMpo&& other) noexcept = default;
BaseParamMpo& BaseParamMpo::operator=(const BaseParamMpo& other) = default;
BaseParamMpo& BaseParamMpo::operator=(BaseParamMpo&& other) noexcept = default;
BaseParamMpo::~BaseParamMpo() = default;

} // namespace Kitebase::Api::Shared::Base
