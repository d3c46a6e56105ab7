#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "apps/share/signals/ShareData.h"
#include "engine/routine/Routine.h"
#include "sdk/core/SingleTon.h"

namespace dirudu {

// The stored invitations of an account.
struct ShareHistory {
    bool readed = false;  // looked at since the last invitation came
    std::vector<std::shared_ptr<ShareData>> historyShareList;
};

// Every invitation the user receives: those of this run, looked up by id and channel, and the
// account's history, kept in the persistent data folder in "<address>history.bin" (the address
// made safe for a file name), loaded at each messaging login and pruned of entries 91 days old.
// Main thread.
class ShareDataController : public SingleTon<ShareDataController> {
public:
    static constexpr const char* m_Extension = "history.bin";
    static constexpr int kKeptDays = 91;

    // The history file of the signed-in account (AgoraEngine::MyEmail).
    static std::string HistoryPath();
    // The address with every character other than letters, digits and "@._+-" made "_".
    static std::string FileSafeName(const std::string& address);

    // Loads the account's history, every entry Expired, and prunes it in a routine.
    void LoadHistoryMessage();
    void AddShareData(std::shared_ptr<ShareData> shareData);
    std::shared_ptr<ShareData> GetShareData(int id) const;
    std::vector<std::shared_ptr<ShareData>> GetShareData(const std::string& channelName) const;
    void ChangeShareState(const std::shared_ptr<ShareData>& shareData, ShareDataState newState);
    void ChangeShareState(const std::string& channelName, ShareDataState newState);
    // True without a history or when it was read.
    bool GetShareReadState() const;
    void ReadShareMsg();
    // Writes the history through a temporary file; a failure is logged, never raised.
    void SaveShareMessage();
    // Forgets this run's invitations and the loaded history, as at process start: for test
    // fixtures that sign in anew in one process.
    void Reset();

    const std::vector<std::shared_ptr<ShareData>>& NewShareDataList() const { return m_NewShareDataList; }
    const ShareHistory* History() const { return m_ShareHistory.get(); }

private:
    engine::Routine ShowHistory();

    std::vector<std::shared_ptr<ShareData>> m_NewShareDataList;
    std::unique_ptr<ShareHistory> m_ShareHistory;
    // The account the history belongs to.
    std::string m_HistoryEmail;
};

}  // namespace dirudu
