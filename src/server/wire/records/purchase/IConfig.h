#pragma once

namespace Kitebase::Api::Shared::Purchase {

/// Marks the members of a union on the wire. No record derives from it, so a field of this type is always empty.
struct IConfig {};

} // namespace Kitebase::Api::Shared::Purchase
