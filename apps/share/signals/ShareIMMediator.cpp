/*
 * Turns notifications of the share facade into effects on the device: a user list fills the
 * channel's user table in AgoraEngine, and a refused join opens a dialog with one button. Outgoing
 * records pass straight through to ShareIMProxy, whose handlers also raise the two notifications
 * acted on here.
 */
#include "apps/share/signals/ShareIMMediator.h"

#include <any>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "framework/account/AgoraChannelUserData.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MediaPlayDialog_Common.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

std::vector<std::string> ShareIMMediator::ListNotificationInterests() const {
    return {USER_JOIN_CHANNEL, USER_LEAVE_CHANNEL, JOIN_CHANNEL_FAILE};
}

void ShareIMMediator::HandleNotification(const mvc::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == USER_JOIN_CHANNEL) {
        // The pointer form of any_cast gives null unless the body holds exactly this vector type,
        // so a sender must pass the vector itself, as MasterToClientUserDataCallback does.
        const auto* users = std::any_cast<std::vector<AgoraChannelUserData>>(&notification.Body());
        if (!users) {
            ZVDebugger::Error("[share] USER_JOIN_CHANNEL notification.Body==null");
            return;
        }
        if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance())
            for (const AgoraChannelUserData& user : *users) share->AddChannelUser(user.uid, user.userData, user.isChannelOwner);
    } else if (name == JOIN_CHANNEL_FAILE) {
        const int* code = std::any_cast<int>(&notification.Body());
        if (!code) return;
        // The confirm action is built before the dialog has an id. Both share this integer, filled
        // in once Create has returned, so a press closes the right dialog.
        auto id = std::make_shared<int>(-1);
        engine::Ref<MediaPlayDialog_Common> dialog =
            MediaPlayDialog_Common::Builder()
                .SetTextContent(LocalizedText::GetText(*code == 1 ? ShareIMProxy::shareChannelInvalid : ShareIMProxy::shareChannelLimitNumber),
                                LocalizedText::GetText("common_confirm"), std::string(), false)
                .SetOnConfirm([id] {
                    if (engine::Ref<DialogContainer> container = DialogContainer::Instance()) container->CloseDialog(*id);
                })
                .Create();
        if (dialog) *id = dialog->id;
    }
}

void ShareIMMediator::ShareScreenMsg(const std::string& userId, const IMMessageData& messageData) {
    if (userId.empty() || !mvc::Facade::HasCore("ScreenShareModule")) return;
    // Without the facade or a registered proxy the record is dropped and the caller isn't told.
    if (auto proxy = mvc::Facade::GetInstance("ScreenShareModule")->RetrieveProxy<ShareIMProxy>(ShareIMProxy::NAME))
        proxy->ShareScreenMsg(userId, messageData);
}

}  // namespace dirudu
