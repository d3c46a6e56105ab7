#pragma once

namespace dirudu {

// Stops the launch service of the phone's virtual displays; a failure is logged. Apart from Main,
// whose SDK error types share a name with the Android wrapper's.
void StopLaunchService();

}  // namespace dirudu
