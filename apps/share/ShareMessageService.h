#pragma once

#include "home/dialogs/messages/ShareMessageSide.h"

namespace dirudu {

// What the inbox and the pushed messages ask of the screen share, over what it has so far: the
// channel engine stands while the screen-share module is loaded and has nothing left to set up,
// the messaging service's clock is the phone's UTC clock, and with no invitations yet they all
// count as read.
class ShareMessageService : public ShareMessageSide {
public:
    bool HasChannelEngine() override;
    bool SufficeConditions() override { return true; }
    std::int64_t ServerTime() override;
    bool GetShareReadState() override { return true; }
    void ReadShareMsg() override {}
};

}  // namespace dirudu
