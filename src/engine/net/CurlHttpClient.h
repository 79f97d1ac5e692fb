#pragma once

#include "engine/net/HttpClient.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

/// Real HTTP and HTTPS, moved along a little in each frame. Certificates are checked, and redirects are not followed.
class CurlHttpClient final : public HttpClient {
public:
    static constexpr std::size_t LongestReply = 4 << 20;

    /// Reachability is judged for this server: one on this machine needs no network.
    explicit CurlHttpClient(const std::string& serverUrl);
    ~CurlHttpClient() override;

    bool IsNetworkReachable() const override;
    Task<HttpResponse> Post(HttpRequest request) override;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> session_;
    bool serverIsLocal_;
};

} // namespace engine
