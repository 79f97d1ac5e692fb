#pragma once

namespace Kitebase::Network {

enum class NetworkErrorType {
    /// No usable reply came.
    ConnectionError = 0,
    /// The server answered with an error text.
    DataConsistencyError = 1,
};

} // namespace Kitebase::Network
