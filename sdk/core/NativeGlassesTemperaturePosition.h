#pragma once
// The positions live with the device's extras in device/; this name stays for the code that
// includes it here.
#include "sdk/core/device/NativeGlassesTemperaturePosition.h"
