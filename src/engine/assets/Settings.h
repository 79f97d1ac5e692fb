#pragma once

// The settings that ship with the game: JSON files in the assets' settings folder, each read once per run.
//
//     Settings("Url").GetString("server.address");
//     Settings("Ads").GetInt("spots.0.interval");          // a number in a path indexes a list
//
// A file that is missing or malformed, and a value that is absent or of another type, throw `Assets::Broken`.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

class Settings {
public:
    using Value = std::variant<bool, int, double, std::string>;

    /// The file's name without ".json".
    explicit Settings(std::string name) : name_(std::move(name)) {}

    bool Has(std::string_view path) const;
    /// The number of entries in a list.
    std::size_t Count(std::string_view path) const;

    bool GetBool(std::string_view path) const;
    int GetInt(std::string_view path) const;
    float GetFloat(std::string_view path) const;
    std::string GetString(std::string_view path) const;

    /// Takes the place of the file's value for the rest of this run.
    void Override(std::string_view path, const Value& value) const;

private:
    std::string name_;
};

} // namespace engine
