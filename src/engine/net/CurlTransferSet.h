#pragma once

#include <curl/curl.h>

namespace engine {

/// The transfers that curl moves along together, and the few calls that do it. Every call gives curl's own result
/// code, which the caller checks. A test puts a set of its own in this one's place to make a call fail.
class CurlTransferSet {
public:
    /// Throws `Failure` when curl cannot start.
    CurlTransferSet();
    CurlTransferSet(const CurlTransferSet&) = delete;
    CurlTransferSet& operator=(const CurlTransferSet&) = delete;
    virtual ~CurlTransferSet();

    virtual CURLMcode Add(CURL* transfer);
    virtual CURLMcode Remove(CURL* transfer);
    /// Does all the work that needs no waiting.
    virtual CURLMcode Perform(int& running);
    /// The next message about a transfer, or null when there is none.
    virtual CURLMsg* ReadMessage(int& left);

private:
    CURLM* multi_ = nullptr;
};

} // namespace engine
