#pragma once

#include "engine/core/Failure.h"

#include <string>

namespace localserver {

/// The server's folder, or the database in it, cannot be used, and no new one can begin there either.
class UnusableData : public engine::Failure {
public:
    UnusableData(std::string folder, const std::string& text) : engine::Failure(text), folder_(std::move(folder)) {}

    /// The folder that has to be put right.
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

} // namespace localserver
