#pragma once

namespace Velloran::Api::Shared::History {

/// What a rewarded video was watched for. The value is sent as the `type_id` of a history record.
enum class VideoType { LoginBonusVideo = 1 };

} // namespace Velloran::Api::Shared::History
