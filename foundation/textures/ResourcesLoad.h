#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace dirudu {

// The assets packed with the application that panels load again and again (templates, terrain
// pictures), each loaded once and kept for the run. Main thread.
class ResourcesLoad {
public:
    static constexpr const char* TerrainLoadFolder = "Terrain/";

    static ResourcesLoad& Instance();

    // The cached asset, else loaded and cached when found; a missing one is looked for again at
    // the next call. None when missing or of another type.
    template <class T>
    engine::Ref<T> LoadAsset(const std::string& path) {
        ForThisRun();
        if (const auto found = m_AllAssets.find(path); found != m_AllAssets.end()) return found->second.template As<T>();
        engine::Ref<T> asset = engine::Resources::Load<T>(path);
        if (asset) m_AllAssets[path] = asset;
        return asset;
    }

private:
    void ForThisRun();

    std::map<std::string, engine::Ref<engine::Object>> m_AllAssets;
    std::uint64_t m_Run = 0;
};

}  // namespace dirudu
