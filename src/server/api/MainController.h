/*
 * Binds the account interface to the HTTP transport of ControllerBase. The object holds no account
 * state: the id is handed in with the calls that need it, so a fresh controller serves as well as
 * an old one.
 */
#pragma once

#include "server/api/IMainController.h"
#include "server/transport/ControllerBase.h"

/// The account: registration, login, its profile and its deletion.
class MainController final : public Kitebase::Network::ControllerBase,
                             public Velloran::Api::Shared::Main::IMainController {
public:
    using MainMpo = Velloran::Api::Shared::Main::MainMpo;
    using UserMpo = Velloran::Api::Shared::User::UserMpo;

    // The base turns the name into the area "Main", so the text must match the server's address
    // rather than follow a renamed class.
    explicit MainController(std::string_view url) : ControllerBase(url, "MainController") {}

    engine::Task<std::optional<MainMpo>> Register(const Text& language, const Text& app_ver, const Text& model,
                                                  int legal_ver) override;
    engine::Task<std::optional<MainMpo>> Login(const Text& generate_id, const Text& language, const Text& app_ver,
                                               const Text& model, int legal_ver) override;
    // No reply comes back, and identical updates may run side by side, since this call is not
    // entered in the list of running requests.
    engine::Task<> UpdateUser(const Text& generate_id, const Text& name, int coin, int racket, int login_count,
                              int tutorial, int tutorial_skip) override;
    engine::Task<std::optional<UserMpo>> DeleteAccountRequest(const Text& generate_id) override;
};
