#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/dialogs/messages/MessageBoxManager.h"

namespace dirudu {

// The message bell (template "MsgBox/MessageDing"): a red dot while an invitation or a pushed
// message is unread; a click reads the invitations and opens the inbox. It loads the pushed
// messages once the first start is over. In developer mode the key L queues a test invitation.
class MessageDing : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "MsgBox/MessageDing";
    static constexpr const char* TEST_REFUSE_TEXT = "确定";
    static constexpr const char* TEST_ACCEPT_TEXT = "accept";

    engine::Ref<engine::Button> m_Interactive;
    engine::Ref<engine::SceneObject> m_DingImage;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClick();

private:
    void OnRefresh(const MessageBoxManager::BuilderList& unshown);

    engine::EventToken m_RefreshToken = 0;
};

}  // namespace dirudu
