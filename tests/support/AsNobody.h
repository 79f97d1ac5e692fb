#pragma once

#include <string>
#include <vector>

namespace support {

/// Permissions do not bind the superuser, so that a test of them runs as nobody while this lives. For anyone else it
/// changes nothing.
class AsNobody {
public:
    /// The paths are given to nobody first, who may then use them as their owner would.
    explicit AsNobody(const std::vector<std::string>& paths);
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    ~AsNobody();

private:
    bool isSwitched_ = false;
};

} // namespace support
