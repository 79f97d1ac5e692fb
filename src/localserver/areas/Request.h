#pragma once

#include "engine/time/DateTime.h"
#include "localserver/Database.h"
#include "localserver/Form.h"
#include "localserver/Master.h"

namespace localserver {

class IdGenerator;

/// What an endpoint works with. It runs in a transaction, so it may refuse at any point and has then changed nothing.
struct Request {
    const Form& form;
    Database& database;
    const Master& master;
    IdGenerator& ids;
    engine::DateTime now;
    /// Whether the server serves one player alone, in the game.
    bool isPlayersOwn = false;
};

} // namespace localserver
