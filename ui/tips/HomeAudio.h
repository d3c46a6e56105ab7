#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

enum class HomeAudioType { BUTTON_HOVER = 0, BUTTON_CLICK = 1, APP_OPENED = 2, APP_CLOSED = 3 };

struct HomeAudioInfo {
    HomeAudioType type = HomeAudioType::BUTTON_HOVER;
    engine::Ref<engine::AudioClip> clip;
};

// The home's short sounds by type, shared by every instance: the first clip registered for a
// type wins for the whole run (while that clip exists).
class HomeAudio : public engine::Behaviour {
public:
    std::vector<HomeAudioInfo> homeAudioInfoArr;

    // Plays the type's clip once at the position; nothing for a type no instance registered.
    static void Play(HomeAudioType clipType, const engine::Vector3& position, float volume);

    void Awake() override;
};

}  // namespace dirudu
