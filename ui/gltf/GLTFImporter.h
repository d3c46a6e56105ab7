#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Reads a glTF model file, in its text (.gltf) or packed (.glb) form, into a tree of scene
// objects with meshes and base-colour materials, and its animations into clips of the node
// transforms. glTF's right-handed space becomes the engine's left-handed one by mirroring x.
// Main thread.
class GLTFImporter {
public:
    struct ImportSettings {
        bool animationLooping = true;
        bool legacyAnimationClips = true;
        // Called after the import with the model's root and its clips (in the file's order).
        std::function<void(const engine::Ref<engine::SceneObject>& root,
                           const std::vector<engine::Ref<engine::AnimationClip>>& clips)>
            extrasProcessor;
    };

    // The model's root object (named after the file), or nothing when the file does not read as
    // glTF; the reason goes to error.
    static engine::Ref<engine::SceneObject> LoadFromFile(const std::string& path, const ImportSettings& settings,
                                                         std::string* error = nullptr);

    // A copy of a model this importer made, under parent, with the model's names, active flags
    // and local placements, sharing its meshes, materials and clips; its animation player is
    // copied with its clips, default clip and settings. Other components are not copied.
    static engine::Ref<engine::SceneObject> Instantiate(const engine::Ref<engine::SceneObject>& model,
                                                        const engine::Ref<engine::Transform>& parent);
};

}  // namespace dirudu
