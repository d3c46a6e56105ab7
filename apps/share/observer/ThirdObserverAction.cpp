/*
 * Packs the wearer's answers and stop request as JSON under a message ID and sends them to one
 * user through ShareIMSDK. Each signal carries the session key, by which the receiver can match it
 * to a session. Apart from the status panel shown after an accepted invitation, nothing here
 * changes local state.
 */
#include "apps/share/observer/ThirdObserverAction.h"

#include "apps/share/observer/StatusPanel.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu::observer {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void Send(const std::string& userId, IMMessageID id, const std::string& content) {
    // The null last argument means that no callback is given, so a failed send goes unnoticed
    // here.
    ShareIMSDK::MsgSendNewMsg(userId, ThirdObserverSignalText(id, content), nullptr);
}

}  // namespace

void ThirdObserverAction::AnswerInvite(const std::string& userId, const std::string& sessionKey, bool agree) {
    ZVDebugger::Info(std::string("[AnswerInvite] ") + TrueFalse(agree));
    InviteResponseMessage answer;
    answer.sessionKey = sessionKey;
    answer.aggree = agree;
    Send(userId, IMMessageID::IMID_INVITE_RESPONSE, answer.ToJson());
    // A refusal ends here and shows no panel.
    if (!agree) return;
    if (IStatusPanel* panel = StatusPanel::Show()) panel->UpdateReadyState();
}

// The channel name and environment are filled in for a failure too; the name may then be empty.
void ThirdObserverAction::AnswerCreateRoom(const std::string& userId, const std::string& sessionKey, bool success,
                                           const std::string& channelName, int environment) {
    ZVDebugger::Info(std::string("[AnswerCreateRoom] ") + TrueFalse(success));
    CreateRoomResponseMessage answer;
    answer.sessionKey = sessionKey;
    answer.channelName = channelName;
    answer.success = success;
    answer.environment = environment;
    Send(userId, IMMessageID::IMID_CREATEROOM_RESPONSE, answer.ToJson());
}

// Only asks the observer to stop; the caller must end the local session itself.
void ThirdObserverAction::StopRecording(const std::string& userId, const std::string& sessionKey) {
    StopRecordRequestMessage stop;
    stop.sessionKey = sessionKey;
    Send(userId, IMMessageID::IMID_STOP, stop.ToJson());
}

}  // namespace dirudu::observer
