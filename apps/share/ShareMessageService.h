#pragma once

#include "home/dialogs/messages/ShareMessageSide.h"

namespace dirudu {

// What the inbox and the pushed messages ask of the screen share: the share engine and its
// readiness, the messaging service's clock, the read state of the invitation history, the
// server's share switches and the invite panel.
class ShareMessageService : public ShareMessageSide {
public:
    bool HasChannelEngine() override;
    bool SufficeConditions() override;
    std::int64_t ServerTime() override;
    bool GetShareReadState() override;
    void ReadShareMsg() override;
    bool ShareSwitchedOn(const ShareInvitation& invitation) override;
    // "OpenShareInputPanel" of the facade "ScreenShareModule" with the invitation's kind.
    void OpenShareInputPanel(const ShareInvitation& invitation) override;
};

}  // namespace dirudu
