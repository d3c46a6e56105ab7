/*
 * Gives a disconnect reason its text form, using the enumerator's own spelling.
 */
#include "sdk/core/device/GlassesDisconnectReason.h"

namespace dirudu {

std::string ToString(GlassesDisconnectReason reason) {
    switch (reason) {
        case GlassesDisconnectReason::GLASSES_DEVICE_DISCONNECT: return "GLASSES_DEVICE_DISCONNECT";
        case GlassesDisconnectReason::NOTIFY_TO_QUIT_APP: return "NOTIFY_TO_QUIT_APP";
        case GlassesDisconnectReason::NOTIFY_GOTO_SLEEP: return "NOTIFY_GOTO_SLEEP";
    }
    // Without a default case, a number outside the enumerators lands here: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(reason));
}

}  // namespace dirudu
