#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

class ServicesServer;

// The user-profile service's digital pet: one record per account, read with GET kDetailPath and
// written with POST kAddPath and kEditPath. The routes take the account's token itself as the
// "Authorization" value (RouteOptions::RawToken). A record is an object of the string fields
// kFields; an edit leaves the fields it sends as null (or leaves out) unchanged and never changes
// the id, which is the account's own. With a folder the records are files there (pet/<user>.json), kept across starts;
// without one they last as long as the server.
class PetRoute {
public:
    static constexpr const char* kDetailPath = "/api/user-profile/v1/rest/user/pet/detail";
    static constexpr const char* kAddPath = "/api/user-profile/v1/rest/user/pet/add";
    static constexpr const char* kEditPath = "/api/user-profile/v1/rest/user/pet/edit";
    static constexpr const char* kFolder = "pet";
    static constexpr const char* kFields[] = {"id", "petCode", "petName", "petType", "petEggInit", "petDragonInit"};

    struct Received {
        std::string Path;
        std::string Body;
    };

    explicit PetRoute(std::string storeFolder = {});
    // Adds the three routes; the server keeps this route alive.
    static std::shared_ptr<PetRoute> Add(ServicesServer& server, std::string storeFolder = {});

    // The account's record, or nothing.
    std::optional<nlohmann::json> Record(const std::string& userId) const;
    // The bodies of the add and edit requests, in the order they came.
    std::vector<Received> Bodies() const;

    // The answers, as {code, msg, data, success} envelopes.
    std::string Detail(const std::string& userId) const;
    std::string AddPet(const std::string& userId, const std::string& body);
    std::string EditPet(const std::string& userId, const std::string& body);

private:
    std::optional<nlohmann::json> Load(const std::string& userId) const;
    bool Save(const std::string& userId, const nlohmann::json& record);
    std::string FileOf(const std::string& userId) const;

    std::string m_Folder;
    mutable std::mutex m_Mutex;
    std::vector<std::pair<std::string, nlohmann::json>> m_Memory;  // without a folder
    std::vector<Received> m_Bodies;
};

}  // namespace dirudu
