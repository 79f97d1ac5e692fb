/*
 * Turns a JSON master file into a Master: the file is read whole, parsed, and each list goes row
 * by row through the reader for its type. Keys read with `at` are required, while those read with
 * `value` or ReadTime have a default. One bad row fails the whole parse, so a half-filled Master
 * is never returned.
 */
#include "localserver/Master.h"

#include "engine/assets/Assets.h"
#include "engine/core/Failure.h"
#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace localserver {
namespace {

using Json = nlohmann::json;

engine::DateTime ReadTime(const Json& row, const char* key, engine::DateTime fallback) {
    if (!row.contains(key)) {
        return fallback;
    }
    // The fallback is for a missing key only. A key that is present must hold a string that
    // parses, so a null throws.
    if (const auto time = engine::DateTime::Parse(row.at(key).get<std::string>())) {
        return *time;
    }
    throw engine::Failure(engine::Format("\"{0}\" is not a time of the form yyyy-MM-dd HH:mm:ss", key));
}

// Only the id is required. A default does not cover a wrong type: text under "int1" throws instead
// of becoming 0.
GeneralMpo ReadGeneral(const Json& row) {
    return {.id = row.at("id"),
            .int1 = row.value("int1", 0),
            .int2 = row.value("int2", 0),
            .int3 = row.value("int3", 0),
            .int4 = row.value("int4", 0),
            .int5 = row.value("int5", 0),
            .string1 = row.value("string1", ""),
            .string2 = row.value("string2", ""),
            .string3 = row.value("string3", ""),
            .string4 = row.value("string4", ""),
            .string5 = row.value("string5", "")};
}

AdInfoMpo ReadAd(const Json& row) {
    return {.spot = row.at("spot"),
            .publisher = row.at("publisher"),
            .percent = row.at("percent"),
            .span = row.value("span", 0)};
}

UpdateMpo ReadUpdate(const Json& row) {
    UpdateMpo update;
    update.store_ver = row.at("store_ver");
    update.max_ver = row.value("max_ver", "");
    update.min_ver = row.value("min_ver", "");
    update.force = row.value("force", false);
    return update;
}

ProductMpo ReadProduct(const Json& row) {
    return {{.id = row.at("id"),
             .product_id = row.at("product_id"),
             .product_type = row.value("product_type", 0),
             .volume = row.at("volume"),
             .need_ver = row.value("need_ver", "")},
            row.value("descriptions", std::vector<std::string>())};
}

Master::Present ReadPresent(const Json& row) {
    // Translations holds two texts, so a list with a single title throws.
    Master::Present present{.id = row.at("id"),
                            .item_id = row.at("item_id"),
                            .count = row.at("count"),
                            .titles = row.at("titles").get<Master::Translations>(),
                            .descriptions = row.at("descriptions").get<Master::Translations>()};
    // Both times still hold their member defaults here, so a row that names neither runs from the
    // default DateTime to the last tick.
    present.start = ReadTime(row, "start", present.start);
    present.end = ReadTime(row, "end", present.end);
    return present;
}

template <class Row>
std::vector<Row> ReadList(const Json& file, const char* key, Row (*readRow)(const Json&)) {
    std::vector<Row> rows;
    // Throws when the value is not an array. Plain iteration would accept an object or a lone
    // number and treat its values as rows.
    for (const Json& row : file.at(key).get_ref<const Json::array_t&>()) {
        rows.push_back(readRow(row));
    }
    return rows;
}

} // namespace

Master Master::Parse(std::string_view json) {
    try {
        const Json file = Json::parse(json);
        return {.general = ReadList(file, "general", ReadGeneral),
                .ads = ReadList(file, "ads", ReadAd),
                .updates = ReadList(file, "updates", ReadUpdate),
                .products = ReadList(file, "products", ReadProduct),
                .presents = ReadList(file, "presents", ReadPresent),
                .deletionWaitHours = file.at("deletionWaitHours")};
    } catch (const std::exception& error) {
        // Broken JSON, missing keys and wrong types all leave as the one exception type that
        // callers are told to expect.
        throw engine::Failure(engine::Format("the master file is malformed: {0}", error));
    }
}

Master Master::Load(const std::string& path) {
    const std::ifstream file(path);
    std::ostringstream json;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file ends here
    // just like one that did not open.
    if (!(json << file.rdbuf())) {
        throw engine::Failure("cannot read the master file " + path);
    }
    return Parse(json.str());
}

Master Master::Shipped() {
    return Load(engine::Assets::Path("settings/ServerMaster.json"));
}

} // namespace localserver
