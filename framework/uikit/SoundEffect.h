#pragma once

#include <functional>
#include <string>

namespace dirudu {

// Sound effects as the framework plays them: the UI kit's sound-effect manager registers its
// player at start-up. Main thread only.
class SoundEffect {
public:
    // Plays the effect clip audioPath; the callback (may be empty) runs when it ends.
    using Player = std::function<void(const std::string& audioPath, float volumeRate, float delay, float pitch,
                                      bool isLoop, std::function<void()> callback)>;

    // Replaces the registered player; nullptr removes it.
    static void Register(Player player);
    // Hands the effect to the registered player; without one the call is logged and ignored.
    // True when a player took it.
    static bool Play(const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
                     std::function<void()> callback);
};

}  // namespace dirudu
