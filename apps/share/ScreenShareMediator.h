#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/account/AccountUserData.h"
#include "framework/messages/MessageHandler.h"
#include "home/dialogs/messages/ShareInvitation.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MovableWidget;
class ScreenShareWebMediator;
class ShareBicycleMediator;
class ShareData;
class ShareWidgetBottomUI;

// The home side of a share: shows a received invitation as a dialog and carries the answer through
// to the join request (10005) or the refusal (10003), tells the wearer when sharing is not ready or
// a signal was not understood, opens the invite panel and the leave panel, and hands what depends
// on the kind of share to that kind's mediator.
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
    // Once: the leave panel on the share canvas; the shared window stops taking the laser while it
    // stands. The window and package arguments are the callers' and not needed.
    void OpenExitPanel(bool closeWeb, const engine::Ref<MovableWidget>& widget, const std::string& packageName);
    // The shared window takes the laser again.
    void CloseExitPanel();
    bool IsExitPanelOpen() const { return static_cast<bool>(shareExitPanel); }
    const engine::Ref<engine::SceneObject>& ExitPanel() const { return shareExitPanel; }

    // The invitees picked in the invite panel, kept by the share state proxy.
    bool AddInviteUser(const std::string& email, AccountUserDataPtr userData);
    int RemoveInviteUser(const std::string& email);
    // By the kind of share: the shared window can (or cannot) be pointed at, its parts shown.
    void OpenMovableWidgetCollider();
    void CloseMovableWidgetCollider();
    engine::Ref<engine::SceneObject> GetShareBottomObj() const;
    void OpenShareBottomUI();
    void OpenWebViewWidgetBottomUI();
    void CloseWebViewWidgetBottomUI();
    // A notice on the share bottom bar, when there is one.
    void ShowUserChannelMessage(const std::string& text);

    void OnRegister() override;
    void OnRemove() override;

    // The invitation dialog shown for each inviting owner (the later one of an owner replaces the
    // earlier).
    const std::map<std::string, int>& InvitationDialogs() const { return mIMidDialogDic; }
    int InvalidMessageDialogId() const { return m_InvalidMessagDialogId; }

private:
    struct Guard;
    void PopInvitedPanel(const std::shared_ptr<ShareData>& shareData);
    void CloseInvitedPanel(const std::string& ownerId);
    void Accepting(const std::shared_ptr<ShareData>& shareData);
    void OnAnswer(const std::shared_ptr<ShareData>& shareData, int dialogId, ShareDataState newState);
    void SendRequestJoinChannel(const std::shared_ptr<ShareData>& shareData);
    void NotSufficeCondition();
    void PopInvalidImMessage();
    void ScheduleInvalidNoticeClose();

    void OnInChannelEventHandle(std::uint32_t uid, bool isChannelOwner, bool join);
    void OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr userData, bool isChannelOwner, bool isSelf);
    void OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isChannelOwner);

    engine::Ref<ShareWidgetBottomUI> mShareWidgetBottomUI;

    engine::Ref<engine::SceneObject> shareExitPanel;
    std::shared_ptr<ShareBicycleMediator> mShareBicycleMediator;
    std::shared_ptr<ScreenShareWebMediator> mScreenShareWebMediator;
    std::map<std::string, int> mIMidDialogDic;
    int m_InviteMessageDialogId = 0;
    int m_InvalidMessagDialogId = 0;
    int m_invalidMessageDelayEventId = -1;
    const std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace dirudu
