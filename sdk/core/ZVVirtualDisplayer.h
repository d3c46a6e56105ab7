#pragma once

namespace dirudu {

// The phone's virtual display as the SDK runs it.
class ZVVirtualDisplayer {
public:
    // When true the virtual display keeps running while the application is in the background.
    static bool RunInBackground();
    static void SetRunInBackground(bool value);
};

}  // namespace dirudu
