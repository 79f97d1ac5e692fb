/*
 * Posts one checked request for the rankings; a second identical one throws while the first is
 * running.
 */
#include "server/api/RankingController.h"

using Velloran::Api::Shared::Ranking::RankingMpo;

engine::Task<std::optional<RankingMpo>> RankingController::GetRanking(const Text& generate_id, const Text& app_ver) {
    const FormFields form{{"generate_id", generate_id}, {"app_ver", app_ver}};
    return AutoErrorDetectPostAsync<RankingMpo>("GetRanking", form);
}
