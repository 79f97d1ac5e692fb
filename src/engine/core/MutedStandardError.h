#pragma once

namespace engine {

/// Discards what is written to the standard error stream, for as long as it lives. The system's sound and display
/// libraries fill the terminal while they probe for devices that are not there.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int original_;
};

} // namespace engine
