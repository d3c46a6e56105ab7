/*
 * Reads the film answers from JSON and converts the watch history both ways. The containers
 * convert their elements through the same get mechanism, so a list of history items goes through
 * the item's own from_json and to_json. A JSON value that is not an object has no keys to find, so
 * these records then keep their defaults.
 */
#include "apps/media/data/VodRecords.h"

namespace dirudu {

namespace {

template <class T>
void Read(const nlohmann::json& json, const char* key, T& into) {
    const auto it = json.find(key);
    if (it != json.end() && !it->is_null()) into = it->get<T>();
}

}  // namespace

void from_json(const nlohmann::json& json, VodClassificationRoot& root) {
    Read(json, "code", root.code);
    Read(json, "success", root.success);
    Read(json, "data", root.data);
    Read(json, "msg", root.msg);
}

void from_json(const nlohmann::json& json, VodInfoRoot& root) {
    const auto code = json.find("code");
    // Read would ask for the member's own type, here std::optional<int>, so the number is fetched
    // as int and then assigned. A code of 0 thus stays distinct from no code.
    if (code != json.end() && !code->is_null()) root.code = code->get<int>();
    Read(json, "success", root.success);
    Read(json, "data", root.data);
    Read(json, "msg", root.msg);
}

void from_json(const nlohmann::json& json, QueryByCategoryData& data) {
    const auto total = json.find("total");
    if (total != json.end() && !total->is_null()) data.total = total->get<int>();
    Read(json, "data", data.data);
}

void from_json(const nlohmann::json& json, VodQueryByCategoryRoot& root) {
    const auto code = json.find("code");
    if (code != json.end() && !code->is_null()) root.code = code->get<int>();
    Read(json, "success", root.success);
    const auto data = json.find("data");
    // An empty object still engages the optional, with no total and no films.
    if (data != json.end() && !data->is_null()) root.data = data->get<QueryByCategoryData>();
    Read(json, "msg", root.msg);
}

void from_json(const nlohmann::json& json, VodHistoryItem& item) {
    Read(json, "id", item.id);
    Read(json, "timeTicks", item.timeTicks);
    Read(json, "currentTime", item.currentTime);
}

// The keys have to stay those from_json looks up, or a saved history would read back with default
// values.
void to_json(nlohmann::json& json, const VodHistoryItem& item) {
    json = nlohmann::json{{"id", item.id}, {"timeTicks", item.timeTicks}, {"currentTime", item.currentTime}};
}

void from_json(const nlohmann::json& json, VodHistoryInfo& info) { Read(json, "Items", info.Items); }

void to_json(nlohmann::json& json, const VodHistoryInfo& info) { json = nlohmann::json{{"Items", info.Items}}; }

}  // namespace dirudu
