#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// Why the glasses' quit notice came: unplugged, the system asks the app to quit (as when the
// glasses switch display mode), or the glasses go to sleep.
enum class GlassesDisconnectReason : std::int32_t {
    GLASSES_DEVICE_DISCONNECT = 1,
    NOTIFY_TO_QUIT_APP = 2,
    NOTIFY_GOTO_SLEEP = 3,
};

// The member name; the number for another value.
std::string ToString(GlassesDisconnectReason reason);

}  // namespace dirudu
