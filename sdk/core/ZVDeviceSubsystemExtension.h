#pragma once
// The extension lives with the device's extras in device/; this name stays for the code that
// includes it here.
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
