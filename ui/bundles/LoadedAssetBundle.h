#pragma once

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// An opened bundle with the number of loads that hold it.
class LoadedAssetBundle {
public:
    explicit LoadedAssetBundle(engine::Ref<engine::AssetBundle> assetBundle) : m_AssetBundle(std::move(assetBundle)) {}

    engine::Ref<engine::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 1;
    // Raised once the bundle has been unloaded.
    engine::Event<> unload;

    // Unloads the bundle, keeping the assets already loaded from it.
    void OnUnload() {
        if (m_AssetBundle) m_AssetBundle->Unload(false);
        unload.Invoke();
    }
};

}  // namespace dirudu
