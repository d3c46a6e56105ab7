#pragma once

namespace dirudu {

// Told of the phone's volume keys, on the main thread.
class IVolumeKeyListener {
public:
    virtual ~IVolumeKeyListener() = default;
    virtual void OnVolumeUp() = 0;
    virtual void OnVolumeDown() = 0;
};

}  // namespace dirudu
