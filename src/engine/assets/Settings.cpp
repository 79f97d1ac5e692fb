/*
 * Reads values out of JSON files by dotted path. Each getter goes through one lookup that loads
 * the file on first use, checks that the value exists and has the right type, and otherwise throws
 * an error naming the file and path. The parsed files are shared by name, so an override is seen
 * by every `Settings` of that name.
 */
#include "engine/assets/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <map>

namespace engine {
namespace {

using Json = nlohmann::json;

RunLocal<std::map<std::string, Json>> files;

std::string AssetOf(const std::string& name) {
    return "settings/" + name + ".json";
}

Json& File(const std::string& name) {
    if (const auto loaded = files->find(name); loaded != files->end()) {
        return loaded->second;
    }
    // With exceptions off, a syntax error gives a discarded value, which is not an object either,
    // so one check covers both cases. Only a good file is kept.
    Json file = Json::parse(Assets::Read(AssetOf(name)), nullptr, false);
    if (!file.is_object()) {
        throw Assets::Broken(Assets::Path(AssetOf(name)), "it is not a JSON object");
    }
    return (*files)[name] = std::move(file);
}

Json::json_pointer Pointer(std::string_view path) {
    // "spots.0.interval" becomes "/spots/0/interval", where 0 indexes a list.
    return Json::json_pointer("/" + ReplaceAll(path, ".", "/"));
}

const Json& Find(const std::string& name, std::string_view path, bool (Json::*isType)() const, const char* typeName) {
    const Json& file = File(name);
    const Json::json_pointer pointer = Pointer(path);
    // Presence is tested first, since `at` would throw the JSON library's own exception for an
    // absent value.
    if (!file.contains(pointer) || !(file.at(pointer).*isType)()) {
        throw Assets::Broken(Assets::Path(AssetOf(name)), "\"" + std::string(path) + "\" must be " + typeName);
    }
    return file.at(pointer);
}

} // namespace

bool Settings::Has(std::string_view path) const {
    return File(name_).contains(Pointer(path));
}

std::size_t Settings::Count(std::string_view path) const {
    return Find(name_, path, &Json::is_array, "a list").size();
}

bool Settings::GetBool(std::string_view path) const {
    return Find(name_, path, &Json::is_boolean, "true or false").get<bool>();
}

int Settings::GetInt(std::string_view path) const {
    return Find(name_, path, &Json::is_number_integer, "a whole number").get<int>();
}

float Settings::GetFloat(std::string_view path) const {
    // Whole numbers pass too, so 3 reads as 3.0, whereas `GetInt` refuses 3.0.
    return Find(name_, path, &Json::is_number, "a number").get<float>();
}

std::string Settings::GetString(std::string_view path) const {
    return Find(name_, path, &Json::is_string, "a text").get<std::string>();
}

void Settings::Override(std::string_view path, const Value& value) const {
    // Changes only the parsed copy in memory. Object members missing along the path are created.
    std::visit([&](const auto& plain) { File(name_)[Pointer(path)] = plain; }, value);
}

} // namespace engine
