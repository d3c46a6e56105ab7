#pragma once

#include <string>

#include "engine/anim/WrapMode.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;

// One clip of a legacy Animation under its name: where it is and how it plays.
struct AnimationState {
    std::string name;
    Ref<AnimationClip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 1.0f;
    // Default: the clip's, else the Animation's.
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing

    float length() const;
    float normalizedTime() const;
    void SetNormalizedTime(float value);
};

}  // namespace engine
