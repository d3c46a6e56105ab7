#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Developer buttons for hunting leaks, drawn by the immediate-mode GUI: free unused memory and
// write the names of every loaded texture, material, sprite, sound or scene object to the log.
class DetectLeaks : public engine::Behaviour {
public:
    static constexpr const char* kGarbageCollectLabel = "Trim Native Heap (malloc_trim)";
    static constexpr const char* kSceneObjectsLabel = "List Loaded SceneObjects";

    void OnEnable() override;
    void OnGUI();

    // Writes "N. name\n" lines for the named objects (N counts unnamed ones too) as information
    // lines; with splitAfter500 a line is written once entry 500 has been appended.
    static void ListNames(const std::vector<std::string>& names, bool splitAfter500);

    static void ListLoadedTextures();
    static void ListLoadedMaterials();
    static void ListLoadedSprites();
    static void ListLoadedSounds();
    static void ListLoadedSceneObjects();

private:
    bool m_Registered = false;
};

}  // namespace dirudu
