#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/messages/MessageHandler.h"
#include "home/dialogs/messages/ShareInvitation.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MovableWidget;
class ShareData;

// The home side of a share: shows a received invitation as a dialog and carries the answer through
// to the join request (10005) or the refusal (10003), tells the wearer when sharing is not ready or
// a signal was not understood, and keeps the channel of the content being shared. The invite panel
// and the channel's exit panel are not there yet: their requests are logged and the exit panel
// only holds the shared window still.
class ScreenShareMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ScreenShareMediator";
    static constexpr const char* OpenShareInputPanel = "OpenShareInputPanel";
    static constexpr const char* NotSufficeShareCondition = "NotSufficeShareCondition";
    static constexpr const char* EVENT_START_SHARE = "EVENT_START_SHARE";
    static constexpr const char* k_PopInvitedPanel = "PopInvitedPanel";
    static constexpr const char* k_ClosePopInvitedPanel = "CloseInvitedPanel";
    static constexpr const char* k_LeaveChannelCallback = "LeaveChannelCallback";
    static constexpr const char* k_PopInvalidImMessage = "PopInvalidImMessage";
    static constexpr float kNoticeSeconds = 3.0f;

    ScreenShareMediator() : mvc::Mediator(NAME) {}

    // The shared content's channel; not owned, none before a share request.
    MessageHandler* m_WidgetContentHandler = nullptr;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

    // "EVENT_START_SHARE" to the shared content when web pages are shared.
    void SendShareMessage();
    // Once: the shared window stops taking the laser while the exit panel stands.
    void OpenExitPanel(bool closeWeb, const engine::Ref<MovableWidget>& widget, const std::string& packageName);
    // The shared window takes the laser again.
    void CloseExitPanel();
    bool IsExitPanelOpen() const { return m_ExitPanelOpen; }

    // The invitation dialog shown for each inviting owner (the later one of an owner replaces the
    // earlier).
    const std::map<std::string, int>& InvitationDialogs() const { return mIMidDialogDic; }
    int InvalidMessageDialogId() const { return m_InvalidMessagDialogId; }

private:
    struct Guard;
    void PopInvitedPanel(const std::shared_ptr<ShareData>& shareData);
    void CloseInvitedPanel(const std::string& ownerId);
    static void Accepting(const std::shared_ptr<ShareData>& shareData);
    void OnAnswer(const std::shared_ptr<ShareData>& shareData, int dialogId, ShareDataState newState);
    void SendRequestJoinChannel(const std::shared_ptr<ShareData>& shareData);
    void NotSufficeCondition();
    void PopInvalidImMessage();
    void ScheduleInvalidNoticeClose();

    bool m_ExitPanelOpen = false;
    std::map<std::string, int> mIMidDialogDic;
    int m_InviteMessageDialogId = 0;
    int m_InvalidMessagDialogId = 0;
    int m_invalidMessageDelayEventId = -1;
    const std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
    engine::Ref<MovableWidget> m_HeldWidget;
};

}  // namespace dirudu
