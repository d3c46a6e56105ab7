#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {

// The operation of AssetBundle::LoadAssetAsync; asset() is null when the bundle had no such asset.
class AssetBundleRequest : public AsyncOperation {
public:
    const Ref<Object>& asset() const { return m_Asset; }
    template <class T>
    Ref<T> asset() const {
        return m_Asset.As<T>();
    }

    // Engine side.
    void Finish(Ref<Object> asset) {
        m_Asset = std::move(asset);
        Complete();
    }

private:
    Ref<Object> m_Asset;
};

}  // namespace engine
