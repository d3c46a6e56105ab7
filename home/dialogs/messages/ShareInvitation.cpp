/*
 * Turns an invitation state into a fixed text equal to its enumerator's name.
 */
#include "home/dialogs/messages/ShareInvitation.h"

namespace dirudu {

const char* ShareDataStateName(ShareDataState state) {
    switch (state) {
        case ShareDataState::None: return "None";
        case ShareDataState::Expired: return "Expired";
        case ShareDataState::NotHandle: return "NotHandle";
        case ShareDataState::ReadyAccept: return "ReadyAccept";
        case ShareDataState::Refuse: return "Refuse";
        case ShareDataState::Accept: return "Accept";
        case ShareDataState::JoinFail: return "JoinFail";
        case ShareDataState::Over: return "Over";
    }
    // Reached by a number outside the enumeration, such as 8 cast to it; the switch covers each
    // named state.
    return "Unknown";
}

}  // namespace dirudu
