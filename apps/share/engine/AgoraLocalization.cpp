/*
 * Keeps a short contact list in step between memory and a per-account JSON file. Reading and
 * saving both go through ForOwnAccount first, which picks the file name and drops a list held for
 * another account, so the shared statics match AgoraEngine::MyEmail before they are used. A save
 * merges the new people with the held list, loading that from disk when memory is empty, and then
 * rewrites the whole file. An absent value is written as null and read back as none.
 */
#include "apps/share/engine/AgoraLocalization.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareDataController.h"
#include "engine/app/Application.h"
#include "framework/files/FileUtility.h"
#include "intake/JsonDepth.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {

std::optional<std::string> Member(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return std::nullopt;
    return it->get<std::string>();  // a value of another type is a damaged file
}

nlohmann::ordered_json Entry(const RecentUserData& user) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    const auto put = [&entry](const char* key, const std::optional<std::string>& value) {
        entry[key] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    };
    put("email", user.email);
    put("nickName", user.nickName);
    put("userId", user.userId);
    return entry;
}

// Two empty optionals compare equal, so a merged list keeps at most one contact without an
// address.
bool Listed(const std::vector<RecentUserData>& list, const std::optional<std::string>& email) {
    return std::any_of(list.begin(), list.end(), [&](const RecentUserData& user) { return user.email == email; });
}

}  // namespace

void AgoraLocalization::ForOwnAccount() {
    // The raw address would steer the path (separators, "..") or name a bare ".bin".
    m_ShareRecentFile = ShareDataController::FileSafeName(AgoraEngine::MyEmail) + ".bin";
    // Must run before m_ListEmail is overwritten below, since the old value is what shows that the
    // account changed.
    if (m_ListEmail != AgoraEngine::MyEmail) m_RecentUserEmailList.clear();
    m_ListEmail = AgoraEngine::MyEmail;
}

std::string AgoraLocalization::RecentFilePath() {
    ForOwnAccount();
    return engine::Application::persistentDataPath() + "/" + m_ShareRecentFile;
}

std::optional<std::vector<RecentUserData>> AgoraLocalization::GetRecentContacts() {
    const std::string path = RecentFilePath();
    const std::optional<std::string> text = FileUtility::ReadFile(path);
    // A missing or empty file returns before the try block, so the deletion in the handler is not
    // reached for it.
    if (!text || text->empty()) return std::nullopt;
    try {
        const nlohmann::json list = intake::ParseJson(*text);
        if (!list.is_array()) throw std::invalid_argument("the contacts are not a list");
        std::vector<RecentUserData> contacts;
        for (const nlohmann::json& entry : list) {
            if (!entry.is_object()) throw std::invalid_argument("a contact is not an object");
            contacts.push_back({Member(entry, "email"), Member(entry, "nickName"), Member(entry, "userId")});
        }
        // Fills memory only when it holds nothing: a list already merged by a save is not
        // replaced, though the caller still gets what the file says.
        if (m_RecentUserEmailList.empty()) m_RecentUserEmailList = contacts;
        return contacts;
    } catch (const std::exception& error) {
        // The error_code overload keeps a failed deletion from throwing out of this handler.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        ZVDebugger::Error(std::string("[share] Get recent contacts error:") + error.what());
        return std::nullopt;
    }
}

void AgoraLocalization::SaveRecentContacts(const RecentUserData& userData) { SaveRecentContacts(std::vector{userData}); }

void AgoraLocalization::SaveRecentContacts(const std::vector<RecentUserData>& emails) {
    ForOwnAccount();
    if (emails.empty()) return;
    // Contacts saved in an earlier run are kept even when nothing read them yet.
    if (m_RecentUserEmailList.empty()) GetRecentContacts();
    std::vector<RecentUserData> merged;
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (share && share->IsHomeowner())
        for (const auto& [uid, user] : share->AgoraUserDataDic())
            if (user && user->Account() != AgoraEngine::MyEmail && !Listed(merged, user->Account()))
                merged.push_back({user->Account(), user->NickName(), std::nullopt});
    for (const RecentUserData& user : emails)
        if (!Listed(merged, user.email)) merged.push_back(user);
    // The first entry for an address wins, so someone invited again moves up and the older entry
    // is dropped here.
    for (const RecentUserData& user : m_RecentUserEmailList)
        if (!Listed(merged, user.email)) merged.push_back(user);
    // Cuts from the oldest end. With 3 channel users, 2 invited people and 7 earlier contacts, all
    // different, 12 entries become 7 and only the first 2 earlier ones remain.
    if (merged.size() > static_cast<std::size_t>(MaxLocalizationCount)) merged.resize(MaxLocalizationCount);
    m_RecentUserEmailList = std::move(merged);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RecentUserData& user : m_RecentUserEmailList) list.push_back(Entry(user));
    FileUtility::WriteFile(list.dump(), engine::Application::persistentDataPath() + "/" + m_ShareRecentFile);
}

}  // namespace dirudu
