#pragma once

namespace services {

/// How a stand-in treats a call, so that the game can be tried against a service in trouble.
enum class StandInMode {
    Answer,
    /// It answers with an error.
    Fail,
    /// The call itself throws `engine::Failure`.
    Throw,
    /// No answer ever comes.
    Silent,
};

} // namespace services
