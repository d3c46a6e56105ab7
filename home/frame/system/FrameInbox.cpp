/*
 * Keeps the registered inbox in a function-local static; Current lends a raw pointer, so callers
 * ask again instead of storing it.
 */
#include "home/frame/system/FrameInbox.h"

#include <utility>

namespace dirudu {

namespace {

std::shared_ptr<FrameInbox>& Registered() {
    static std::shared_ptr<FrameInbox> s_Inbox;
    return s_Inbox;
}

}  // namespace

void FrameInbox::Register(std::shared_ptr<FrameInbox> inbox) { Registered() = std::move(inbox); }

FrameInbox* FrameInbox::Current() { return Registered().get(); }

}  // namespace dirudu
