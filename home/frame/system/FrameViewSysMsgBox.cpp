/*
 * Binds the frame to the inbox: Start subscribes to refreshes, each refresh sets the badge from
 * HasUnread, and a click opens the unread messages. The inbox is looked up at each use, so its
 * absence is handled on the spot.
 */
#include "home/frame/system/FrameViewSysMsgBox.h"

#include "engine/core/SceneObject.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "home/frame/system/FrameInbox.h"

namespace dirudu {

void FrameViewSysMsgBox::Start() {
    FrameViewSystem::Start();
    engine::Ref<FrameViewSysMsgBox> self(this);
    OnViewClick = [self] {
        if (self) self->OnMsgBoxClick();
    };
    FrameInbox* inbox = FrameInbox::Current();
    if (!inbox) return;
    m_RefreshToken = inbox->SubscribeRefresh([self] {
        if (self) self->OnMessageCacheRefreshHandle();
    });
    // Loaded after subscribing, so a refresh that follows from it reaches the badge. An unset key
    // reads as true, a first start-up, and skips the load.
    if (!DataPersistence::Get<bool>(Constant::IsFirstStartUpKey, true)) inbox->LoadHistoryMessage();
}

void FrameViewSysMsgBox::OnDestroy() {
    // The inbox outlives the wall: a view that goes stops listening.
    if (m_RefreshToken != 0)
        if (FrameInbox* inbox = FrameInbox::Current()) inbox->UnsubscribeRefresh(m_RefreshToken);
    m_RefreshToken = 0;
    FrameViewSystem::OnDestroy();
}

void FrameViewSysMsgBox::OnMessageCacheRefreshHandle() {
    FrameInbox* inbox = FrameInbox::Current();
    // Without an inbox the badge is hidden.
    if (m_DingImage) m_DingImage->SetActive(inbox && inbox->HasUnread());
}

void FrameViewSysMsgBox::OnMsgBoxClick() {
    if (FrameInbox* inbox = FrameInbox::Current()) inbox->OpenUnread();
}

}  // namespace dirudu
