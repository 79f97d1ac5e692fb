#pragma once

#include "engine/task/Task.h"
#include "server/transport/FormFields.h"

#include <cstdint>

namespace Velloran::Api::Shared::History {

class IHistoryController {
public:
    using Text = Kitebase::Network::FormValue;

    virtual ~IHistoryController() = default;

    /// `result` is 0 for a match played to its end, 1 for a retry and 2 for a quit. `time` is in seconds.
    virtual engine::Task<> FinishGame(const Text& generate_id, int player_racket, int result, std::int64_t score,
                                      int continue_count, int booster_1, int booster_2, int booster_3, int time,
                                      int play_count, const Text& app_ver) = 0;
    /// In these three, `rest_num` is the balance after the change.
    virtual engine::Task<> UseCoin(const Text& generate_id, const Text& type_name, int type_id, int use_num,
                                   int rest_num, int debug, int sub_int, const Text& sub_string,
                                   const Text& app_ver) = 0;
    virtual engine::Task<> GetCoin(const Text& generate_id, const Text& type_name, int type_id, int get_num,
                                   int rest_num, int debug, int sub_int, const Text& sub_string,
                                   const Text& app_ver) = 0;
    virtual engine::Task<> Gacha(const Text& generate_id, int racket_id, int racket_level, int gacha_count,
                                 int rest_num, const Text& scene_name, const Text& language, int debug, int sub_int,
                                 const Text& sub_string, const Text& app_ver) = 0;
    virtual engine::Task<> Video(const Text& generate_id, const Text& type_name, int type_id, const Text& app_ver) = 0;
};

} // namespace Velloran::Api::Shared::History
