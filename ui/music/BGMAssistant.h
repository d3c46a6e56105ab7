#pragma once

#include "ui/music/AudioAssistant.h"

namespace dirudu {

// Plays its clip as music: with a fade-in next to the music already playing, without one in its
// place. With auto stop the music fades out (or stops) at the next scene unload, once, even when
// that unload is the one that destroys this component.
class BGMAssistant : public AudioAssistant {
public:
    float _fadeOutDuration = 0.0f;
    bool _isLoop = true;
    bool _isAutoStop = true;

    void Play() override;

protected:
    void Start() override;
};

}  // namespace dirudu
