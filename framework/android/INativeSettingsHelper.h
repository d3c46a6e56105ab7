#pragma once

namespace dirudu {

class IVolumeKeyListener;
class IInputKeyboardStateChangeListener;

// One Android settings-helper object: the phone's stream volumes, and its volume keys and soft
// keyboard handed to listeners as calls on the main thread. Off Android, or when the Android side
// fails (logged), calls do nothing or answer 0.
class INativeSettingsHelper {
public:
    virtual ~INativeSettingsHelper() = default;

    // A listener that is an engine object is skipped once it is destroyed; any other must outlive
    // the registration.
    virtual void SetVolumeKeyListener(IVolumeKeyListener* listener) = 0;
    virtual void SetInputKeyboardStateChangeListener(IInputKeyboardStateChangeListener* listener) = 0;

    virtual void SetVolume(int streamType, int volume) = 0;
    virtual int GetVolume(int streamType) = 0;
    virtual int GetMaxVolume(int streamType) = 0;
};

}  // namespace dirudu
