/*
 * Keeps one JSON object in memory and writes the whole of it through an IPersistence after each
 * change. The public operations call Init first, which loads the stored text once; a load that
 * fails leaves an empty store after the old text was asked to be kept aside. Set ends in Put,
 * which checks the text, records the kind and uploads. Get finds the node through Member and lets
 * Reads decide whether its kind fits. All of it shares the single Store, without a lock.
 */
#include "framework/persistence/DataPersistence.h"

#include "engine/ui/text/Utf8.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "intake/JsonDepth.h"
#include "intake/Utf8.h"

#include <limits>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace dirudu {

namespace {

// m_RawData must stay a JSON object, since Put and Member address it by key. m_SetKinds holds the
// Kind as an int because that enum is private to DataPersistence.
struct Store {
    bool m_IsInit = false;
    DataPersistence::Json m_RawData = DataPersistence::Json::object();
    std::unique_ptr<IPersistence> persistence;
    // The kind each member was set with in this run; members loaded from the file have none.
    std::unordered_map<std::string, int> m_SetKinds;
};

// A function-local static is built at the first call, so use during another file's static
// initialisation finds it ready.
Store& TheStore() {
    static Store store;
    return store;
}

// The member names only: the store holds browsing and request histories, which stay out of the log.
std::string KeysOf(const DataPersistence::Json& document) {
    std::string keys;
    for (const auto& item : document.items()) {
        if (!keys.empty()) keys += ',';
        keys += item.key();
    }
    return "{" + keys + "}";
}


}  // namespace

// Nothing is written to the old storage here: each change was uploaded when it was made, and a
// value whose upload failed is dropped with the memory. Passing null makes the next Init fall back
// to LocalFilePersistence.
void DataPersistence::SetPersistence(std::unique_ptr<IPersistence> persistence) {
    Store& store = TheStore();
    store.persistence = std::move(persistence);
    store.m_IsInit = false;
    store.m_RawData = Json::object();
    store.m_SetKinds.clear();
}

void DataPersistence::Init() {
    Store& store = TheStore();
    if (store.m_IsInit) return;
    if (!store.persistence) store.persistence = std::make_unique<LocalFilePersistence>();
    // Set before the load, so a failed load is not tried again by the next call; the store then
    // goes on from the empty object.
    store.m_IsInit = true;
    store.m_RawData = Json::object();
    store.m_SetKinds.clear();

    std::string text;
    try {
        text = store.persistence->DownLoad();
    } catch (const std::exception& failure) {
        ZVLogger::Error("[DataPersistence] Init failed, starting empty: {0}", failure.what());
        // The text must be moved away now, because the next Put uploads the whole new document
        // over it.
        store.persistence->KeepAside();
        return;
    }
    // Empty text means nothing was stored yet. It is not valid JSON, so without this branch a
    // first run would be treated as a damaged store.
    if (text.empty()) {
        ZVLogger::Info("[DataPersistence] Init:{0}", KeysOf(store.m_RawData));
        return;
    }
    // Checked for depth before the parse: every later write dumps the document recursively.
    Json document = intake::TryParseOrderedJson(text);
    // Valid JSON of another shape, such as "[1,2]", is turned down too: Put's access by key needs
    // an object.
    if (document.is_discarded() || !document.is_object()) {
        // A cut-short or foreign file: keep it for inspection and start afresh rather than fail.
        ZVLogger::Error("[DataPersistence] Init failed, the stored text is not a JSON object; it was kept aside "
                        "and the store starts empty");
        store.persistence->KeepAside();
        return;
    }
    store.m_RawData = std::move(document);
    ZVLogger::Info("[DataPersistence] Init:{0}", KeysOf(store.m_RawData));
}

void DataPersistence::Set(const std::string& k, const char* v) {
    Init();
    // Refuse throws, so the null pointer does not reach the std::string constructor below.
    if (v == nullptr) Refuse(k, "", "the value is missing");
    Put(k, Json(std::string(v)), Kind::String);
}

// Expects Init to have run, because it uses store.persistence unchecked; both forms of Set see to
// that.
void DataPersistence::Put(const std::string& k, Json node, Kind kind) {
    // One bad string would make every later write of the document fail, so none gets in.
    if (!intake::IsValidUtf8(k)) Refuse(engine::utf8::Encode(engine::utf8::Decode(k)), "", "the key is not valid UTF-8");
    if (node.is_string() && !intake::IsValidUtf8(node.get_ref<const std::string&>())) {
        ZVLogger::Warning("[DataPersistence] Set {0}: the text is not valid UTF-8; bad bytes are stored as U+FFFD", k);
        node = engine::utf8::Encode(engine::utf8::Decode(node.get_ref<const std::string&>()));
    }
    Store& store = TheStore();
    store.m_RawData[k] = std::move(node);
    // Remembers what the JSON node cannot show: a 5 set as a 64-bit integer looks the same as a 5
    // set as an int.
    store.m_SetKinds[k] = static_cast<int>(kind);
    // Both dump and Upload can throw. Neither failure reaches the caller of Set, who is told
    // through the log alone.
    try {
        store.persistence->Upload(store.m_RawData.dump());
    } catch (const std::exception& failure) {
        // The value stays in memory; the next successful write stores it with everything else.
        ZVLogger::Error("[DataPersistence] Upload failed: {0}", failure.what());
    }
}

void DataPersistence::Refuse(const std::string& k, const std::string& valueText, const std::string& failure) {
    ZVLogger::Error("key :{0} value :{1} exception: {2}", k, valueText, failure);
    throw std::invalid_argument(failure);
}

// The pointer leads into the live document, so use it before the next Put or Delete: the ordered
// object keeps its members in a vector, which may move them. Init is left to the callers.
const DataPersistence::Json* DataPersistence::Member(const std::string& k) {
    const Json& document = TheStore().m_RawData;
    const auto it = document.find(k);
    if (it == document.end() || it->is_null()) return nullptr;
    return &*it;
}

bool DataPersistence::Haskey(const std::string& key) {
    Init();
    return Member(key) != nullptr;
}

void DataPersistence::Delete(const std::string& key) {
    // A member holding null counts as absent, so it is neither erased nor does the call cause a
    // write.
    if (!Haskey(key)) return;
    Store& store = TheStore();
    store.m_RawData.erase(key);
    store.m_SetKinds.erase(key);
    try {
        store.persistence->Upload(store.m_RawData.dump());
    } catch (const std::exception& failure) {
        ZVLogger::Error("[DataPersistence] Upload failed: {0}", failure.what());
    }
}

// Example: 5 set as a 64-bit integer has the node kind Int, but its recorded kind is Long, so
// reading it as int gives the default. After a restart no kind is recorded and 5 reads as either,
// while 3000000000 reads as Long alone.
bool DataPersistence::Reads(const std::string& k, const Json& node, Kind wanted) {
    const Kind stored = KindOf(node);
    if (wanted == Kind::Other || stored == Kind::Other) return false;
    const bool storedInteger = stored == Kind::Int || stored == Kind::Long;
    const bool wantedInteger = wanted == Kind::Int || wanted == Kind::Long;
    if (!storedInteger || !wantedInteger) return stored == wanted;
    const auto& kinds = TheStore().m_SetKinds;
    if (const auto set = kinds.find(k); set != kinds.end()) return set->second == static_cast<int>(wanted);
    return wanted == Kind::Long || stored == Kind::Int;
}

// Int for an integer within the 32-bit range, Long for any other 64-bit one.
DataPersistence::Kind DataPersistence::KindOf(const Json& node) {
    if (node.is_boolean()) return Kind::Bool;
    if (node.is_string()) return Kind::String;
    if (node.is_number_float()) return Kind::Double;
    // Tested before is_number_integer, which is true for unsigned nodes as well. 2147483647 is
    // Int, 2147483648 is Long, and a value from 2^63 up is Other, so a plain Get returns its
    // default.
    if (node.is_number_unsigned()) {
        const auto value = node.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return Kind::Int;
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return Kind::Long;
        return Kind::Other;
    }
    if (node.is_number_integer()) {
        const auto value = node.get<std::int64_t>();
        const bool fitsInt = value >= std::numeric_limits<std::int32_t>::min() &&
                             value <= std::numeric_limits<std::int32_t>::max();
        return fitsInt ? Kind::Int : Kind::Long;
    }
    return Kind::Other;
}

// Records are stored as a string of JSON text, which is returned as it is. A record found as a
// nested object is dumped instead, so Get can parse both forms.
std::string DataPersistence::StructuredText(const Json& node) {
    return node.is_string() ? node.get<std::string>() : node.dump();
}

std::string DataPersistence::RecordText(const nlohmann::json& record) {
    // The arguments ask for compact text on one line, leave non-ASCII characters unescaped, and
    // replace bad UTF-8 where the default handler would throw.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DataPersistence::RecordText(const Json& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DataPersistence::NumberText(double value) {
    std::ostringstream text;
    // 17 significant digits tell any two doubles apart; a refused float 0.1f is logged as
    // 0.10000000149011612.
    text.precision(std::numeric_limits<double>::max_digits10);
    text << value;
    return text.str();
}

}  // namespace dirudu
