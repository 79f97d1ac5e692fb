#include "engine/net/CurlTransferSet.h"

#include "engine/core/Failure.h"

namespace engine {

CurlTransferSet::CurlTransferSet() {
    if (const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
        throw Failure(curl_easy_strerror(result));
    }
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        curl_global_cleanup();
        throw Failure("curl could not make a set of transfers");
    }
}

CurlTransferSet::~CurlTransferSet() {
    // Its transfers are gone by now, and a set that fails to close can be told to nobody.
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

CURLMcode CurlTransferSet::Add(CURL* transfer) {
    return curl_multi_add_handle(multi_, transfer);
}

CURLMcode CurlTransferSet::Remove(CURL* transfer) {
    return curl_multi_remove_handle(multi_, transfer);
}

CURLMcode CurlTransferSet::Perform(int& running) {
    return curl_multi_perform(multi_, &running);
}

CURLMsg* CurlTransferSet::ReadMessage(int& left) {
    return curl_multi_info_read(multi_, &left);
}

} // namespace engine
