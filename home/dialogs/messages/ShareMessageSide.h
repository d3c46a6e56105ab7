#pragma once

#include <cstdint>
#include <memory>

#include "home/dialogs/messages/ShareInvitation.h"

namespace dirudu {

// What the inbox and the pushed messages ask of the screen share, which ranks above the home:
// its channel engine, its messaging service's clock and the read state of its invitations. The
// share library registers its implementation at start-up; until then the engine counts as absent,
// the clock is the device's UTC clock and the invitations count as read. Main thread.
class ShareMessageSide {
public:
    virtual ~ShareMessageSide() = default;

    // Whether the channel engine exists.
    virtual bool HasChannelEngine() = 0;
    // True once the engine's initialisation has finished; otherwise it pushes it on and answers false.
    virtual bool SufficeConditions() = 0;
    // The messaging service's server clock, seconds since 1970-01-01 UTC.
    virtual std::int64_t ServerTime() = 0;
    // True when the invitations have been read (also when there are none).
    virtual bool GetShareReadState() = 0;
    // Marks the invitations read and stores that.
    virtual void ReadShareMsg() = 0;
    // Whether the server's switches let the wearer take up an invitation of its kind.
    virtual bool ShareSwitchedOn(const ShareInvitation& invitation) {
        (void)invitation;
        return true;
    }
    // Opens the share's invite panel for the kind of an invitation that was taken up.
    virtual void OpenShareInputPanel(const ShareInvitation& invitation);

    static void Register(std::shared_ptr<ShareMessageSide> side);

    // The registered side's answers, or the defaults above while none is registered.
    static bool ChannelEngineExists();
    static bool ChannelEngineReady();
    static std::int64_t ServerClock();
    static bool ShareMessagesRead();
    static void MarkShareMessagesRead();
    static bool InvitationSwitchedOn(const ShareInvitation& invitation);
    static void OpenInputPanelFor(const ShareInvitation& invitation);
};

}  // namespace dirudu
