#pragma once

#include "engine/net/HttpClient.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class CurlTransferSet;

/// Real HTTP and HTTPS, moved along a little in each frame. Certificates are checked, and redirects are not followed.
class CurlHttpClient final : public HttpClient {
public:
    static constexpr std::size_t LongestReply = 4 << 20;

    /// Reachability is judged for this server: one on this machine needs no network.
    explicit CurlHttpClient(const std::string& serverUrl);
    /// With these calls in place of curl's own.
    CurlHttpClient(const std::string& serverUrl, std::unique_ptr<CurlTransferSet> transfers);
    ~CurlHttpClient() override;

    bool IsNetworkReachable() const override;
    /// Besides curl's own time-out, the request has a deadline on the real clock, so that it ends even when curl
    /// never says that its transfer has.
    Task<HttpResponse> Post(HttpRequest request) override;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> session_;
    bool serverIsLocal_;
};

} // namespace engine
