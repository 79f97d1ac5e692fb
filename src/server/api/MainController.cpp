/*
 * Sends the account operations as form posts to the Main area. Register, Login and
 * DeleteAccountRequest go through the checked path, which refuses an identical running request,
 * throws on a missing reply or a server error and sets the server clock; UpdateUser takes the
 * plain path without these steps.
 */
#include "server/api/MainController.h"

using Velloran::Api::Shared::Main::MainMpo;
using Velloran::Api::Shared::User::UserMpo;

// Without an id, the guard tells requests apart by address, language, version, model and
// `legal_ver`: a second call with the same values throws while the first one runs.
engine::Task<std::optional<MainMpo>> MainController::Register(const Text& language, const Text& app_ver,
                                                              const Text& model, int legal_ver) {
    const FormFields form{{"language", language}, {"app_ver", app_ver}, {"model", model}, {"legal_ver", legal_ver}};
    // The optional is filled whenever the await returns normally, because an absent reply has
    // already become a Failure.
    return AutoErrorDetectPostAsync<MainMpo>("Register", form);
}

engine::Task<std::optional<MainMpo>> MainController::Login(const Text& generate_id, const Text& language,
                                                           const Text& app_ver, const Text& model, int legal_ver) {
    const FormFields form{{"generate_id", generate_id},
                          {"language", language},
                          {"app_ver", app_ver},
                          {"model", model},
                          {"legal_ver", legal_ver}};
    return AutoErrorDetectPostAsync<MainMpo>("Login", form);
}

// Sends the values as they stand, not as differences, so `coin` is the whole balance. A null
// `name` is left off the wire, while an empty one is sent as an empty field.
engine::Task<> MainController::UpdateUser(const Text& generate_id, const Text& name, int coin, int racket,
                                          int login_count, int tutorial, int tutorial_skip) {
    const FormFields form{{"generate_id", generate_id},
                          {"name", name},
                          {"coin", coin},
                          {"racket", racket},
                          {"login_count", login_count},
                          {"tutorial", tutorial},
                          {"tutorial_skip", tutorial_skip}};
    return PostAsync("UpdateUser", form);
}

engine::Task<std::optional<UserMpo>> MainController::DeleteAccountRequest(const Text& generate_id) {
    const FormFields form{{"generate_id", generate_id}};
    return AutoErrorDetectPostAsync<UserMpo>("DeleteAccountRequest", form);
}
