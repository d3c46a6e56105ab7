#pragma once
// How the simulated glasses follow the simulated phone they are tethered to.

namespace phone {
class Phone;
}

namespace zvsim {

class Simulator;

// The phone's screen size is the glasses' main display: set now, and every change of the phone's
// screen reaches the started displays' resolution callbacks. Lasts as long as the phone.
void FollowPhoneDisplay(phone::Phone& phone, Simulator& simulator);

}  // namespace zvsim
