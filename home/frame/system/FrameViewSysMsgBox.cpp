#include "home/frame/system/FrameViewSysMsgBox.h"

#include "engine/core/SceneObject.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/PushMessageController.h"
#include "home/dialogs/messages/ShareMessageSide.h"

namespace dirudu {

void FrameViewSysMsgBox::Start() {
    FrameViewSystem::Start();
    engine::Ref<FrameViewSysMsgBox> self(this);
    OnViewClick = [self] {
        if (self) self->OnMsgBoxClick();
    };
    if (engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance())
        m_RefreshToken = manager->OnMessageCacheRefresh.Subscribe([self](const MessageBoxManager::BuilderList& list) {
            if (self) self->OnMessageCacheRefreshHandle(list);
        });
    if (!DataPersistence::Get<bool>(Constant::IsFirstStartUpKey, true)) PushMessageController::Instance().LoadHistoryMessage();
}

void FrameViewSysMsgBox::OnDestroy() {
    // The manager outlives the wall: a view that goes stops listening.
    if (m_RefreshToken != 0 && !MessageBoxManager::applicationIsQuitting())
        if (engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance())
            manager->OnMessageCacheRefresh.Unsubscribe(m_RefreshToken);
    m_RefreshToken = 0;
    FrameViewSystem::OnDestroy();
}

void FrameViewSysMsgBox::OnMessageCacheRefreshHandle(const std::vector<std::shared_ptr<BaseMsgBoxBuilder>>&) {
    const bool unread = !ShareMessageSide::ShareMessagesRead() || PushMessageController::Instance().GetPushMsgReadState();
    if (m_DingImage) m_DingImage->SetActive(unread);
}

void FrameViewSysMsgBox::OnMsgBoxClick() {
    ShareMessageSide::MarkShareMessagesRead();
    if (engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->ShowUnShownMessage();
}

}  // namespace dirudu
