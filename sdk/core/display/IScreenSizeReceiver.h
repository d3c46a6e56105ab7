#pragma once

namespace dirudu {

// A component under the virtual displayer that follows the phone's main display size (the
// multi-screen pointer raycaster). Main thread.
class IScreenSizeReceiver {
public:
    virtual ~IScreenSizeReceiver() = default;
    virtual void UpdateScreenSize(float width, float height) = 0;
};

}  // namespace dirudu
