#pragma once
// The engine's battery facts and accelerometer as the device's OS gives them to the app.

namespace phone {

class Phone;

// engine::SystemInfo's battery level (the battery intent's "level" over its "scale", -1 without a
// battery) and status (charging, full while charging at the top, else discharging) follow the
// phone's battery: set now, and again at each of the phone's battery events. A new engine host
// resets them, so call this once the host runs. Lasts as long as the phone.
void FeedEngineBattery(Phone& phone);

// engine::Input::acceleration follows the phone's accelerometer: its reading now and each new one.
// Call once the host runs; lasts as long as the phone.
void FeedEngineAcceleration(Phone& phone);

}  // namespace phone
