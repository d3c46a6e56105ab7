#include "app/dirudu-services/PetRoute.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "app/dirudu-services/ServicesServer.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace dirudu {

namespace fs = std::filesystem;

namespace {

std::string Envelope(int code, const std::string& message, nlohmann::json data = nullptr) {
    return nlohmann::json{{"code", code}, {"msg", message}, {"data", std::move(data)}, {"success", code == 200}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsField(const std::string& key) {
    return std::any_of(std::begin(PetRoute::kFields), std::end(PetRoute::kFields),
                       [&key](const char* field) { return key == field; });
}

// The fields of a request body: only known keys, each a string or null. Nothing for anything else.
std::optional<nlohmann::json> FieldsOf(const std::string& body, std::string& error) {
    const nlohmann::json document = intake::TryParseJson(body);
    if (document.is_discarded() || !document.is_object()) {
        error = "the body is not a JSON object";
        return std::nullopt;
    }
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [key, value] : document.items()) {
        if (!IsField(key)) continue;
        if (!value.is_string() && !value.is_null()) {
            error = "the field " + key + " is not a string";
            return std::nullopt;
        }
        fields[key] = value;
    }
    return fields;
}

// The account's name in the store: the sole account of a server without user ids is "account".
std::string StoreName(const std::string& userId) { return userId.empty() ? "account" : userId; }

bool IsSafeName(const std::string& name) {
    return !name.empty() && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_' || c == '.';
           });
}

}  // namespace

PetRoute::PetRoute(std::string storeFolder) : m_Folder(std::move(storeFolder)) {}

std::shared_ptr<PetRoute> PetRoute::Add(ServicesServer& server, std::string storeFolder) {
    auto route = std::make_shared<PetRoute>(std::move(storeFolder));
    RouteOptions options;
    options.RawToken = true;
    server.AddRoute(
        "GET", kDetailPath,
        [route](const ServiceRequest& request, ServiceResponse& response) { response.Body = route->Detail(request.UserId); },
        options);
    server.AddRoute(
        "POST", kAddPath,
        [route](const ServiceRequest& request, ServiceResponse& response) {
            response.Body = route->AddPet(request.UserId, request.Body);
        },
        options);
    server.AddRoute(
        "POST", kEditPath,
        [route](const ServiceRequest& request, ServiceResponse& response) {
            response.Body = route->EditPet(request.UserId, request.Body);
        },
        options);
    return route;
}

std::string PetRoute::FileOf(const std::string& userId) const {
    return (fs::path(m_Folder) / kFolder / (StoreName(userId) + ".json")).string();
}

std::optional<nlohmann::json> PetRoute::Load(const std::string& userId) const {
    if (m_Folder.empty()) {
        for (const auto& [user, record] : m_Memory)
            if (user == userId) return record;
        return std::nullopt;
    }
    const intake::FileText read = intake::ReadRegularFile(FileOf(userId));
    if (!read) return std::nullopt;
    const nlohmann::json record = intake::TryParseJson(read.text);
    if (record.is_discarded() || !record.is_object()) return std::nullopt;
    return record;
}

bool PetRoute::Save(const std::string& userId, const nlohmann::json& record) {
    if (m_Folder.empty()) {
        for (auto& [user, kept] : m_Memory)
            if (user == userId) {
                kept = record;
                return true;
            }
        m_Memory.emplace_back(userId, record);
        return true;
    }
    // Written beside and renamed, so a crash leaves the old record or the new one, never half.
    const fs::path file = FileOf(userId);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path written = file.string() + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << record.dump(2);
        if (!out.flush()) return false;
    }
    fs::rename(written, file, ec);
    return !ec;
}

std::optional<nlohmann::json> PetRoute::Record(const std::string& userId) const {
    std::lock_guard lock(m_Mutex);
    return Load(userId);
}

std::vector<PetRoute::Received> PetRoute::Bodies() const {
    std::lock_guard lock(m_Mutex);
    return m_Bodies;
}

std::string PetRoute::Detail(const std::string& userId) const {
    if (!IsSafeName(StoreName(userId))) return Envelope(400, "no store for this account");
    std::lock_guard lock(m_Mutex);
    const auto record = Load(userId);
    return Envelope(200, "ok", record ? *record : nlohmann::json());
}

std::string PetRoute::AddPet(const std::string& userId, const std::string& body) {
    if (!IsSafeName(StoreName(userId))) return Envelope(400, "no store for this account");
    std::lock_guard lock(m_Mutex);
    m_Bodies.push_back({kAddPath, body});
    std::string error;
    auto fields = FieldsOf(body, error);
    if (!fields) return Envelope(400, error);
    if (Load(userId)) return Envelope(400, "the account has a pet already");
    nlohmann::json record = nlohmann::json::object();
    for (const char* field : kFields) record[field] = nullptr;
    for (const auto& [key, value] : fields->items()) record[key] = value;
    record["id"] = "pet-" + StoreName(userId);
    if (!Save(userId, record)) return Envelope(500, "the record cannot be stored");
    return Envelope(200, "ok", record);
}

std::string PetRoute::EditPet(const std::string& userId, const std::string& body) {
    if (!IsSafeName(StoreName(userId))) return Envelope(400, "no store for this account");
    std::lock_guard lock(m_Mutex);
    m_Bodies.push_back({kEditPath, body});
    std::string error;
    auto fields = FieldsOf(body, error);
    if (!fields) return Envelope(400, error);
    auto record = Load(userId);
    if (!record) return Envelope(404, "the account has no pet");
    for (const auto& [key, value] : fields->items())
        if (key != "id" && !value.is_null()) (*record)[key] = value;
    if (!Save(userId, *record)) return Envelope(500, "the record cannot be stored");
    return Envelope(200, "ok", *record);
}

}  // namespace dirudu
