#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

namespace audio_detail {
class AudioSystem;
}

// The ears of the scene: 3D sounds are attenuated and panned from the first enabled listener's
// pose. Without one, 3D sounds play as 2D.
class AudioListener : public Behaviour {
public:
    AudioListener();
    ~AudioListener() override;

protected:
    void OnObjectDestroyed() override;

private:
    audio_detail::AudioSystem* m_System = nullptr;
};

}  // namespace engine
