/*
 * Declares the account operations apart from the transport that performs them. Register takes no
 * `generate_id`, while the other calls name their account by it, so a caller must have one before
 * it can log in.
 */
#pragma once

#include "engine/task/Task.h"
#include "server/transport/FormFields.h"
#include "server/wire/records/user/MainMpo.h"

namespace Velloran::Api::Shared::Main {

class IMainController {
public:
    using Text = Kitebase::Network::FormValue;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IMainController() = default;

    virtual engine::Task<std::optional<MainMpo>> Register(const Text& language, const Text& app_ver, const Text& model,
                                                          int legal_ver) = 0;
    virtual engine::Task<std::optional<MainMpo>> Login(const Text& generate_id, const Text& language,
                                                       const Text& app_ver, const Text& model, int legal_ver) = 0;
    // Yields no record, so the caller gets no profile back to compare with its own.
    virtual engine::Task<> UpdateUser(const Text& generate_id, const Text& name, int coin, int racket, int login_count,
                                      int tutorial, int tutorial_skip) = 0;
    virtual engine::Task<std::optional<User::UserMpo>> DeleteAccountRequest(const Text& generate_id) = 0;
};

} // namespace Velloran::Api::Shared::Main
