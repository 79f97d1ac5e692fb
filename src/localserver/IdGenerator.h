#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace localserver {

/// Makes ids that cannot be guessed, from the system's entropy. Given a seed, it repeats itself instead, for tests.
class IdGenerator {
public:
    explicit IdGenerator(std::optional<std::uint32_t> seed);

    /// In hexadecimal; `bits` is a multiple of 32.
    std::string Next(int bits);

private:
    std::random_device entropy_{"/dev/urandom"};
    std::optional<std::mt19937> seeded_;
};

} // namespace localserver
