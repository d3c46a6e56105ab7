#pragma once

#include <atomic>

#include "engine/core/Behaviour.h"

namespace engine {

// The output's settings.
struct AudioSettings {
    // Samples a second of the mixed output.
    static int outputSampleRate();
};

// A component that hears the finished output: while it is enabled, OnAudioFilterRead receives
// every mixed block (interleaved floats, their count and the channel count) on the audio thread.
// Once it is disabled or destroyed no call runs any more.
class AudioFilter : public Behaviour {
public:
    ~AudioFilter() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDestroyed() override;
    // The audio thread.
    virtual void OnAudioFilterRead(const float* data, int length, int channels) = 0;
    // Stops the calls; a subclass calls it in its destructor, before its own members go.
    void Unhook();

private:
    std::atomic<int> m_Tap{0};
};

}  // namespace engine
