#pragma once

#include <string>

namespace dirudu {

// Whether a sample menu may load the named scene: it is in the build list of scenes and is not the
// active one.
class SampleSceneCheck {
public:
    static bool CanSceneLoaded(const std::string& name);
};

}  // namespace dirudu
