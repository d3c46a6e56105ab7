#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/frame/views/FrameViewSystem.h"

namespace engine {
class SceneObject;
}

namespace dirudu {

class BaseMsgBoxBuilder;

// The wall's message-box frame: a badge while share invitations or pushed messages are unread;
// a click marks the invitations read and opens the inbox.
class FrameViewSysMsgBox : public FrameViewSystem {
public:
    engine::Ref<engine::SceneObject> m_DingImage;

    void OnMessageCacheRefreshHandle(const std::vector<std::shared_ptr<BaseMsgBoxBuilder>>& list);
    void OnMsgBoxClick();

    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_RefreshToken = 0;
};

}  // namespace dirudu
