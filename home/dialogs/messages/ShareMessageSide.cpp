/*
 * Passes the inbox's questions on to one registered implementation and answers with defaults while
 * there is none. The static functions all go through Registered(), so a later Register call
 * replaces the implementation for the calls that follow.
 */
#include "home/dialogs/messages/ShareMessageSide.h"

#include <chrono>

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

// A function-local static exists from the first call on, whatever the order in which start-up code
// runs.
std::shared_ptr<ShareMessageSide>& Registered() {
    static std::shared_ptr<ShareMessageSide> s_Side;
    return s_Side;
}

}  // namespace

void ShareMessageSide::Register(std::shared_ptr<ShareMessageSide> side) { Registered() = std::move(side); }

bool ShareMessageSide::ChannelEngineExists() { return Registered() && Registered()->HasChannelEngine(); }

// The existence check comes first, so SufficeConditions is not asked while the engine is absent.
bool ShareMessageSide::ChannelEngineReady() { return ChannelEngineExists() && Registered()->SufficeConditions(); }

std::int64_t ShareMessageSide::ServerClock() {
    if (Registered()) return Registered()->ServerTime();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool ShareMessageSide::ShareMessagesRead() { return !Registered() || Registered()->GetShareReadState(); }

void ShareMessageSide::MarkShareMessagesRead() {
    if (Registered()) Registered()->ReadShareMsg();
}

// Default for an implementation that brings no panel: it logs and opens nothing.
void ShareMessageSide::OpenShareInputPanel(const ShareInvitation&) {
    ZVLogger::Warning("[ShareMessageSide] no share input panel to open");
}

bool ShareMessageSide::InvitationSwitchedOn(const ShareInvitation& invitation) {
    return !Registered() || Registered()->ShareSwitchedOn(invitation);
}

void ShareMessageSide::OpenInputPanelFor(const ShareInvitation& invitation) {
    if (Registered())
        Registered()->OpenShareInputPanel(invitation);
    else
        ZVLogger::Warning("[ShareMessageSide] no screen share to open the share input panel");
}

}  // namespace dirudu
