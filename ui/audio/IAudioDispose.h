#pragma once

#include <string>

namespace dirudu {

// What a player tells its manager when it lets go of a clip.
class IAudioDispose {
public:
    virtual ~IAudioDispose() = default;
    virtual void ReleaseAudio(const std::string& audioName) = 0;
};

}  // namespace dirudu
