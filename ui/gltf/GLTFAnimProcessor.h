#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The importer's extras step of the model loaders: a legacy player with every clip under its own
// name, the first one the default, playing automatically and at once.
class GLTFAnimProcessor {
public:
    static void ProcessExtras(const engine::Ref<engine::SceneObject>& imported,
                              const std::vector<engine::Ref<engine::AnimationClip>>& clips);
};

// The extension of a model URL's last path segment (query and fragment left out), lower case,
// without its dot; empty unless it is 1 to 8 letters and digits, so nothing of the URL can steer
// a cache path built from it.
std::string GLTFUrlExtension(const std::string& url);

}  // namespace dirudu
