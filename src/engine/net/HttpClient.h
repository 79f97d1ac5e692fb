#pragma once

// HTTP that never blocks a frame.

#include "engine/task/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Names and values in wire order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// A POST of the fields as application/x-www-form-urlencoded.
    static HttpRequest Form(std::string url, const FormFields& fields, int timeoutSeconds);

    std::string url;
    std::string contentType;
    std::string body;
    /// For the whole exchange.
    int timeoutSeconds = 30;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// Not empty when the transfer ended without failing and still has something wrong to report.
    std::string error;
};

/// A run is provided with one.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual bool IsNetworkReachable() const = 0;

    /// Ends on a later frame, and runs to its end whatever becomes of the caller. It fails with `Failure` when there
    /// is no connection, on a time-out, on an error status and when the reply is cut short or too long; a client that
    /// tells these apart throws `HttpFailure`.
    virtual Task<HttpResponse> Post(HttpRequest request) = 0;
};

} // namespace engine
