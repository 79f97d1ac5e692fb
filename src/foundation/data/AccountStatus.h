#pragma once

namespace Velloran::Api::Shared::User {

/// The values are stored and sent. One from the server may name no member.
enum class AccountStatus { Normal = 0, RequestDelete = 1, Deleted = 2 };

} // namespace Velloran::Api::Shared::User
