#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"
#include "engine/routine/Routine.h"
#include "home/dialogs/messages/PushMessage.h"

namespace dirudu {

// The pushed messages' history, loaded when the tutorial closes unless it already was.
class IPushMessageHistory {
public:
    virtual ~IPushMessageHistory() = default;
    virtual bool IsLoaded() = 0;
    virtual void LoadHistoryMessage() = 0;
};

// The pushed messages: fetched from the maker's message centre whenever the history is loaded
// (once a run), kept in "/PushMessage" in the persistent data folder, aged out 91 days after
// publication, put into the inbox, the first of a new batch announced in a pushed-message dialog,
// and carried out through the home frame's recommendation jump. One per engine run (the host's
// service), so every run starts unloaded. Main thread; the request and the dialog wait on
// routines of the shared runner.
class PushMessageController : public engine::HostService {
public:
    static constexpr const char* m_Extension = "/PushMessage";
    static constexpr const char* BAD_FILE_SUFFIX = ".unreadable";
    static constexpr const char* REQUEST_PATH = "/api/message-center/v1/isc/inner-message/obtain";
    static constexpr const char* JUMP_NOTIFICATION = "EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE";
    static constexpr const char* JUMP_GROUP_CODE = "message_box";
    static constexpr std::int64_t MAX_AGE_DAYS = 91;
    // Checks of the channel engine, one a second, before the dialog; and the wait after one succeeds.
    static constexpr int ENGINE_CHECKS = 6;
    static constexpr float WAIT_AFTER_READY = 5.0f;

    // The current run's controller.
    static PushMessageController& Instance();
    // The current run's history as the tutorial loads it when it closes.
    static std::shared_ptr<IPushMessageHistory> TutorialHistory();

    // Loads the history, queues its entries and fetches new messages; later calls in the run
    // are logged and change nothing.
    void LoadHistoryMessage();
    // Whether the history load has started in this run.
    bool IsLoaded() const { return m_IsLoaded; }
    // True while nothing is loaded or any stored message is unread.
    bool GetPushMsgReadState() const;
    // Stores the read state of the stored message of that id.
    void ChangePushMessageState(const PushMessage& pushMessage, bool isRead);
    // Tells the frame module to open what the message points to.
    void ExcuteJumpMessage(const PushMessage& pushMessage);
    // Asks for the messages after the source's offset (all of them without one).
    void PostPushMsgs(const std::optional<PushMessage>& shareData);
    // Rewrites the file; nothing while no message is held.
    void SaveShareMessage();
    // Handles the text of an answer.
    void OnResult_PushMsgJson(const std::string& text);

    // A message of an answer; throws when it has no attribute.
    static PushMessage GetPushMessage(std::int64_t offset, const InnerMessageItem& msg);
    // The request's body: origin, version and, with a source, its offset; compact.
    static std::string RequestBody(const std::optional<PushMessage>& shareData);
    static std::string HistoryPath();

    const std::optional<PushMessageHistory>& History() const { return m_PushMessageHistory; }
    const std::optional<PushMessage>& DialogMessage() const { return m_DialogPushMsg; }

    // The open pushed-message dialog's id; 0 when none.
    int ShutDownDialogID = 0;

private:
    engine::Routine AsyncShowMsg();
    engine::Routine PostRoutine(std::string url, std::string body);
    engine::Routine ShowAsync();
    void AddEntry(const PushMessage& message);
    void ConfirmDialog();
    void RecomputeUnread();

    std::optional<PushMessageHistory> m_PushMessageHistory;
    std::optional<PushMessage> m_DialogPushMsg;
    bool m_IsLoaded = false;
};

}  // namespace dirudu
