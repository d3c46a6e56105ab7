/*
 * Unwraps a received observer signal and routes it by message id. Requests to invite, create a
 * room, create a camera or stop go on as notifications with the inner content and the sender,
 * while the start of recording acts on the status panel directly. An invitation must name its own
 * sender, and a recording start must come from the current session's observer. Malformed signals
 * end in the log.
 */
#include "apps/share/observer/IMCommand.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "apps/share/ThirdObserverModule.h"
#include "apps/share/observer/StatusPanel.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu::observer {
namespace {

// Without a proxy there is no session, so no sender counts as its observer.
bool IsSessionObserver(const std::string& sender) {
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    return proxy && proxy->IsRemoteUser(sender);
}

}  // namespace

void IMCommand::Execute(const mvc::Notification& notification) {
    if (notification.Name() != ThirdObserverCommand::Command_IMMessage) return;
    try {
        const std::string* body = notification.BodyAs<std::string>();
        // Malformed input is thrown to the catch below, which logs it, so a bad signal does not
        // disturb whoever sent the notification.
        if (!body) throw std::invalid_argument("[IMCommand] the signal has no text");
        const std::optional<IMWrapMessage> wrap = IMWrapMessage::FromJson(*body);
        if (!wrap) throw std::invalid_argument("[IMCommand] not an observer signal: " + *body);
        ZVDebugger::Info("[IMCommand] Execute {0}", *body);
        const std::string& sender = notification.Type();
        // The id comes from the peer and may match no enumerator; such values fall through to the
        // default and are ignored.
        switch (static_cast<IMMessageID>(wrap->msgId)) {
        case IMMessageID::IMID_INVITE_REQUEST: {
            const std::optional<InviteRequestMessage> invite = InviteRequestMessage::FromJson(wrap->content);
            if (!invite) throw std::invalid_argument("[IMCommand] not an invitation: " + wrap->content);
            // The answer goes to the user id the invitation names: only its own user may send it.
            if (invite->userId.empty() || invite->userId != sender) {
                // For example, an invitation naming "42" but stamped as sent by "7" stops here and
                // no pop-up request goes out.
                ZVDebugger::Warning("[IMCommand] refused an invitation naming {0} sent by {1}", invite->userId, sender);
                return;
            }
            // The content is forwarded as the text received, not as the parsed invitation, which
            // serves only for the check above.
            SendNotification(ThirdObserverCommand::Command_InviteRequest, wrap->content, sender);
            break;
        }
        case IMMessageID::IMID_CREATEROOM_REQUEST:
            SendNotification(ThirdObserverCommand::Command_CreateRoomRequest, wrap->content, sender);
            break;
        case IMMessageID::IMID_CREATECAMERA_REQUEST:
            SendNotification(ThirdObserverCommand::Command_CreateCameraRequest, wrap->content, sender);
            break;
        case IMMessageID::IMID_START_RECORD:
            // Only the session's observer turns the panel to recording.
            if (ThirdObserverModule::InShareTaking && IsSessionObserver(sender)) {
                if (IStatusPanel* panel = StatusPanel::Show()) panel->UpdateRecordState();
            }
            break;
        case IMMessageID::IMID_STOP:
            SendNotification(ThirdObserverCommand::Command_Stop, wrap->content, sender);
            break;
        default:  // the wearer's own answers and unknown ids
            break;
        }
    } catch (const std::exception& error) {
        // Covers exceptions from the notifications sent above as well, as far as they are raised
        // during the call.
        ZVDebugger::Error(error.what());
    }
}

}  // namespace dirudu::observer
