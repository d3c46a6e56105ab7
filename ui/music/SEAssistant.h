#pragma once

#include <functional>

#include "ui/music/AudioAssistant.h"

namespace dirudu {

// Plays its clip as a sound effect.
class SEAssistant : public AudioAssistant {
public:
    bool _isLoop = false;

    void Play() override;
    // Without a clip only a warning, and the callback runs at once.
    void Play(std::function<void()> callback);
};

}  // namespace dirudu
