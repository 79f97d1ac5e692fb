/*
 * Offers the ranking request on top of ControllerBase, without an interface of its own. The
 * returned task outlives the controller, so a temporary is enough for a call.
 */
#pragma once

#include "server/transport/ControllerBase.h"
#include "server/wire/records/ranking/RankingMpo.h"

/// The daily and the monthly ranking.
class RankingController final : public Kitebase::Network::ControllerBase {
public:
    using Text = Kitebase::Network::FormValue;
    using RankingMpo = Velloran::Api::Shared::Ranking::RankingMpo;

    explicit RankingController(std::string_view url) : ControllerBase(url, "RankingController") {}

    engine::Task<std::optional<RankingMpo>> GetRanking(const Text& generate_id, const Text& app_ver);
};
