/*
 * Turns game events into form posts to the History area of the server. The methods build a list of
 * named fields and hand it to the `PostAsync` of ControllerBase that yields no reply, so they
 * bypass the check for identical running requests, and an error text in the reply's body goes
 * unread. A transfer that fails still throws to whoever awaits the task. The field names and their
 * order are the wire format.
 */
#include "server/api/HistoryController.h"

#include "server/api/HistoryConfig.h"

// The form copies the `Text` arguments and the payload copies the form, so the caller's strings
// may go away once this returns, even if the task is still running. Numbers become decimal text: a
// score of 0 is sent as "0", whereas a null text is left out of the request.
engine::Task<> HistoryController::FinishGame(const Text& generate_id, int player_racket, int result, std::int64_t score,
                                             int continue_count, int booster_1, int booster_2, int booster_3, int time,
                                             int play_count, const Text& app_ver) {
    const FormFields form{{"generate_id", generate_id},
                          {"player_racket", player_racket},
                          {"result", result},
                          {"score", score},
                          {"continue_count", continue_count},
                          {"booster_1", booster_1},
                          {"booster_2", booster_2},
                          {"booster_3", booster_3},
                          {"time", time},
                          {"play_count", play_count},
                          {"app_ver", app_ver}};
    return PostAsync("FinishGame", form);
}

// `rest_num` is passed through, not worked out here: when 100 of 500 coins are spent, the caller
// hands in 400. `type_name` and `type_id` also go out as given, so the caller has to keep them in
// step.
engine::Task<> HistoryController::UseCoin(const Text& generate_id, const Text& type_name, int type_id, int use_num,
                                          int rest_num, int debug, int sub_int, const Text& sub_string,
                                          const Text& app_ver) {
    const FormFields form{{"generate_id", generate_id}, {"type_name", type_name},   {"type_id", type_id},
                          {"use_num", use_num},         {"rest_num", rest_num},     {"debug", debug},
                          {"sub_int", sub_int},         {"sub_string", sub_string}, {"app_ver", app_ver}};
    return PostAsync("UseCoin", form);
}

// Mirrors UseCoin, but the amount travels as `get_num`; after 100 coins are added to 500,
// `rest_num` is 600.
engine::Task<> HistoryController::GetCoin(const Text& generate_id, const Text& type_name, int type_id, int get_num,
                                          int rest_num, int debug, int sub_int, const Text& sub_string,
                                          const Text& app_ver) {
    const FormFields form{{"generate_id", generate_id}, {"type_name", type_name},   {"type_id", type_id},
                          {"get_num", get_num},         {"rest_num", rest_num},     {"debug", debug},
                          {"sub_int", sub_int},         {"sub_string", sub_string}, {"app_ver", app_ver}};
    return PostAsync("GetCoin", form);
}

engine::Task<> HistoryController::Gacha(const Text& generate_id, int racket_id, int racket_level, int gacha_count,
                                        int rest_num, const Text& scene_name, const Text& language, int debug,
                                        int sub_int, const Text& sub_string, const Text& app_ver) {
    const FormFields form{{"generate_id", generate_id}, {"racket_id", racket_id}, {"racket_level", racket_level},
                          {"gacha_count", gacha_count}, {"rest_num", rest_num},   {"scene_name", scene_name},
                          {"language", language},       {"debug", debug},         {"sub_int", sub_int},
                          {"sub_string", sub_string},   {"app_ver", app_ver}};
    return PostAsync("Gacha", form);
}

engine::Task<> HistoryController::Video(const Text& generate_id, const Text& type_name, int type_id,
                                        const Text& app_ver) {
    const FormFields form{
        {"generate_id", generate_id}, {"type_name", type_name}, {"type_id", type_id}, {"app_ver", app_ver}};
    return PostAsync("Video", form);
}

// Takes the text and the id from one value, so the two cannot disagree: LoginBonusVideo gives
// "ログインボーナス2倍" and 1. A value without a name throws here, before a task exists.
engine::Task<> HistoryController::Video(const Text& generate_id, Velloran::Api::Shared::History::VideoType type,
                                        const Text& app_ver) {
    return Video(generate_id, Velloran::Api::Shared::History::HistoryConfig::GetName(type), static_cast<int>(type),
                 app_ver);
}
