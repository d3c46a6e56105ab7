/*
 * Passes the phone's screen size on once, then from a listener that holds the simulator by
 * reference, so the simulator must outlive it.
 */
#include "zvapi/PhoneLink.h"

#include "phone/Phone.h"
#include "phone/app/PhoneScreen.h"
#include "zvapi/Simulator.h"

namespace zvsim {

void FollowPhoneDisplay(phone::Phone& phone, Simulator& simulator) {
    const auto [width, height] = phone.Screen().DisplaySize();
    simulator.SetMainDisplayResolution(width, height);
    phone.Screen().AddSizeListener([&simulator](int w, int h) { simulator.SetMainDisplayResolution(w, h); });
}

}  // namespace zvsim
