#pragma once

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

// The wall's message-box frame: a badge while share invitations or pushed messages are unread;
// a click marks the invitations read and opens the inbox (FrameInbox).
class FrameViewSysMsgBox : public FrameViewSystem {
public:
    engine::Ref<engine::SceneObject> m_DingImage;

    void OnMessageCacheRefreshHandle();
    void OnMsgBoxClick();

    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_RefreshToken = 0;
};

}  // namespace dirudu
