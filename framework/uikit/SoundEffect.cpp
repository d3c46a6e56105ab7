#include "framework/uikit/SoundEffect.h"

#include <utility>

#include "engine/app/Debug.h"

namespace dirudu {
namespace {

SoundEffect::Player& Registered() {
    static SoundEffect::Player s_Player;
    return s_Player;
}

}  // namespace

void SoundEffect::Register(Player player) { Registered() = std::move(player); }

bool SoundEffect::Play(const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
                       std::function<void()> callback) {
    const Player& player = Registered();
    if (!player) {
        engine::Debug::LogWarning("[SoundEffect] No sound-effect player is registered; " + audioPath + " is not played.");
        return false;
    }
    player(audioPath, volumeRate, delay, pitch, isLoop, std::move(callback));
    return true;
}

}  // namespace dirudu
