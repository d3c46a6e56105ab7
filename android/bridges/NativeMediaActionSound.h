#pragma once

namespace dirudu {

// Android's camera action sounds. A failure of the Android side reaches the caller.
class NativeMediaActionSound {
public:
    static constexpr int SHUTTER_CLICK = 0;
    static constexpr int FOCUS_COMPLETE = 1;
    static constexpr int START_VIDEO_RECORDING = 2;
    static constexpr int STOP_VIDEO_RECORDING = 3;

    // A new Android player plays the sound and is let go, whether it played or not. Off Android
    // nothing happens.
    static void Play(int soundName);
};

}  // namespace dirudu
