#pragma once

#include <functional>
#include <memory>
#include <string>

namespace dirudu {

// The scene's sound-effect manager, as the framework reaches it: the audio layer registers its
// player at start-up; until then Instance is nothing and callers skip their sounds.
class SEManager {
public:
    virtual ~SEManager() = default;

    // Plays the clip "SE/" + audioPath; the callback (may be empty) runs when it ends.
    virtual void Play(const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
                      std::function<void()> callback) = 0;

    // Replaces the registered manager; nullptr removes it.
    static void Register(std::shared_ptr<SEManager> manager);
    static SEManager* Instance();
};

}  // namespace dirudu
