#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace dirudu {

// The inbox as the wall's message-box frame sees it. The inbox ranks above the frame: its
// library's implementation is registered at start-up; until then the frame shows no badge and
// its click opens nothing. Main thread.
class FrameInbox {
public:
    virtual ~FrameInbox() = default;

    // Calls `refreshed` after each refresh of the inbox's messages, until unsubscribed; 0 when
    // there is no inbox to listen to.
    virtual engine::EventToken SubscribeRefresh(std::function<void()> refreshed) = 0;
    virtual void UnsubscribeRefresh(engine::EventToken token) = 0;
    // Loads the pushed messages' history (once a run).
    virtual void LoadHistoryMessage() = 0;
    // Whether a share invitation or a pushed message is unread.
    virtual bool HasUnread() = 0;
    // Marks the share invitations read and shows the messages not shown yet.
    virtual void OpenUnread() = 0;

    // Replaces the registered inbox; nullptr removes it.
    static void Register(std::shared_ptr<FrameInbox> inbox);
    // The registered inbox; null before one is registered.
    static FrameInbox* Current();
};

}  // namespace dirudu
