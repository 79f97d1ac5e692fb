/*
 * Implements the history interface on top of ControllerBase, which supplies the address and the
 * transport. An operation returns the task of a single post, and that task holds its own copy of
 * the data, so the controller can be a temporary. A caller that cares whether a record arrived has
 * to await the task and handle its Failure.
 */
#pragma once

#include "server/api/IHistoryController.h"
#include "server/api/VideoType.h"
#include "server/transport/ControllerBase.h"

/// Tells the server what the player did. No reply is read, and identical records are all sent.
class HistoryController final : public Kitebase::Network::ControllerBase,
                                public Velloran::Api::Shared::History::IHistoryController {
public:
    // The name is part of the address: the base strips "Controller" from it and uses "History" as
    // the area, so changing the text moves the requests elsewhere.
    explicit HistoryController(std::string_view url) : ControllerBase(url, "HistoryController") {}

    engine::Task<> FinishGame(const Text& generate_id, int player_racket, int result, std::int64_t score,
                              int continue_count, int booster_1, int booster_2, int booster_3, int time, int play_count,
                              const Text& app_ver) override;
    engine::Task<> UseCoin(const Text& generate_id, const Text& type_name, int type_id, int use_num, int rest_num,
                           int debug, int sub_int, const Text& sub_string, const Text& app_ver) override;
    engine::Task<> GetCoin(const Text& generate_id, const Text& type_name, int type_id, int get_num, int rest_num,
                           int debug, int sub_int, const Text& sub_string, const Text& app_ver) override;
    engine::Task<> Gacha(const Text& generate_id, int racket_id, int racket_level, int gacha_count, int rest_num,
                         const Text& scene_name, const Text& language, int debug, int sub_int, const Text& sub_string,
                         const Text& app_ver) override;
    engine::Task<> Video(const Text& generate_id, const Text& type_name, int type_id, const Text& app_ver) override;
    // Not in IHistoryController, so it can be called on this class but not through the interface.
    engine::Task<> Video(const Text& generate_id, Velloran::Api::Shared::History::VideoType type, const Text& app_ver);
};
