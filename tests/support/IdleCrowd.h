#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace support {

/// Clients on loopback that connect from one address, say nothing, and connect again at once whenever the server lets
/// them go, for as long as this lives: a crowd that stays as large as it was made.
class IdleCrowd {
public:
    /// `from` is a loopback address such as "127.0.0.2".
    IdleCrowd(int port, const std::string& from, int size);
    IdleCrowd(const IdleCrowd&) = delete;
    IdleCrowd& operator=(const IdleCrowd&) = delete;

    /// How often the server has let one of them go.
    int LetGo() const { return letGo_; }

private:
    std::atomic<int> letGo_ = 0;
    std::jthread thread_;
};

} // namespace support
