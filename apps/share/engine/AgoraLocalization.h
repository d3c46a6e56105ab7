#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/share/ui/RecentUserData.h"

namespace dirudu {

// The signed-in user's recent share contacts, most recent first, at most seven: in memory and in
// the persistent data folder, in a JSON file named after the account's address (made safe for a
// file name) + ".bin". Another account starts from its own file. Main thread.
class AgoraLocalization {
public:
    static constexpr int MaxLocalizationCount = 7;

    // The stored contacts; none without a file, with an empty one, or with a damaged one (which is
    // deleted).
    static std::optional<std::vector<RecentUserData>> GetRecentContacts();
    // The people just invited come first, after the other users of a channel this device owns and
    // before the earlier contacts; each address once.
    static void SaveRecentContacts(const std::vector<RecentUserData>& emails);
    static void SaveRecentContacts(const RecentUserData& userData);

    // The contacts file of the signed-in account.
    static std::string RecentFilePath();
    static const std::vector<RecentUserData>& RecentUserEmailList() { return m_RecentUserEmailList; }
    // Forgets the contacts held in memory, as at process start; the files stay.
    static void Reset() {
        m_RecentUserEmailList.clear();
        m_ShareRecentFile.clear();
        m_ListEmail.clear();
    }

private:
    static void ForOwnAccount();

    static inline std::vector<RecentUserData> m_RecentUserEmailList;
    static inline std::string m_ShareRecentFile;
    static inline std::string m_ListEmail;
};

}  // namespace dirudu
