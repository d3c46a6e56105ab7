#pragma once

#include "home/dialogs/messages/ShareMessageSide.h"

namespace dirudu {

// What the inbox and the pushed messages ask of the screen share: the share engine and its
// readiness, the messaging service's clock and the read state of the invitation history.
class ShareMessageService : public ShareMessageSide {
public:
    bool HasChannelEngine() override;
    bool SufficeConditions() override;
    std::int64_t ServerTime() override;
    bool GetShareReadState() override;
    void ReadShareMsg() override;
};

}  // namespace dirudu
