#pragma once

#include "engine/net/CurlTransferSet.h"

namespace support {

/// Curl's own set of transfers, with one of its calls made to fail or to lose what it says.
class FaultyTransferSet final : public engine::CurlTransferSet {
public:
    enum class Fault { None, RefuseToAdd, FailToPerform, LoseMessages };

    CURLMcode Add(CURL* transfer) override {
        return fault == Fault::RefuseToAdd ? CURLM_OUT_OF_MEMORY : CurlTransferSet::Add(transfer);
    }

    CURLMcode Perform(int& running) override {
        ++performed;
        return fault == Fault::FailToPerform ? CURLM_INTERNAL_ERROR : CurlTransferSet::Perform(running);
    }

    CURLMsg* ReadMessage(int& left) override {
        CURLMsg* message = CurlTransferSet::ReadMessage(left);
        return fault == Fault::LoseMessages ? nullptr : message;
    }

    Fault fault = Fault::None;
    int performed = 0;
};

} // namespace support
