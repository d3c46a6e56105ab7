#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class AudioSourceHelper {
public:
    // Plays the clip once from a temporary object "One shot audio" at the position, fully 3D at
    // the volume; the object goes after the clip's length × the time scale (at least 0.01).
    static void PlayAtPoint(const engine::Ref<engine::AudioClip>& clip, const engine::Vector3& position, float volume);
};

}  // namespace dirudu
