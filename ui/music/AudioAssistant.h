#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A scene component that plays the clip set on its object, at once when the object starts if
// auto play is on. The fields are scene content. Main thread only.
class AudioAssistant : public engine::Behaviour {
public:
    engine::Ref<engine::AudioClip> _audioClip;
    bool _isAutoPlay = false;
    float _volumeRate = 1.0f;
    float _delay = 0.0f;
    float _pitch = 1.0f;
    // 0: no fade-in.
    float _fadeInDuration = 0.0f;

    virtual void Play() = 0;

protected:
    void Start() override;
};

}  // namespace dirudu
