/*
 * Implements the present interface over ControllerBase. It caches nothing, so a list fetched
 * before a claim stays as it was until the caller replaces it.
 */
#pragma once

#include "server/api/IPresentController.h"
#include "server/transport/ControllerBase.h"

/// The presents that the server holds for an account.
class PresentController final : public Kitebase::Network::ControllerBase,
                                public Velloran::Api::Shared::Present::IPresentController {
public:
    using PresentsMpo = Velloran::Api::Shared::Present::PresentsMpo;

    // Gives the area "Present"; the function name is appended to that for the request.
    explicit PresentController(std::string_view url) : ControllerBase(url, "PresentController") {}

    engine::Task<std::optional<PresentsMpo>> LoadPresentList(const Text& generate_id) override;
    engine::Task<std::optional<PresentsMpo>> LoadPresentHistoryList(const Text& generate_id) override;
    engine::Task<std::optional<PresentsMpo>> GetPresent(const Text& generate_id, int present_id) override;
};
