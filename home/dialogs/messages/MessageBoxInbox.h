#pragma once

#include <functional>

#include "home/frame/system/FrameInbox.h"

namespace dirudu {

// The inbox the wall's message-box frame reaches: the message box manager's cache, the share
// invitations and the pushed messages. Registered with FrameInbox at start-up.
class MessageBoxInbox : public FrameInbox {
public:
    engine::EventToken SubscribeRefresh(std::function<void()> refreshed) override;
    void UnsubscribeRefresh(engine::EventToken token) override;
    void LoadHistoryMessage() override;
    bool HasUnread() override;
    void OpenUnread() override;
};

}  // namespace dirudu
