#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// The basic audio sample's sliders: the base volumes of the music and of the sound effects.
class BasicSampleSlider : public engine::Behaviour {
public:
    void ChangeBGMVolume(float volume);
    void ChangeSEVolume(float volume);
};

}  // namespace dirudu
