#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/bundles/AssetBundleLoadOperation.h"

namespace dirudu {

// An operation that ends with an asset.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    // The loaded asset; null before it is loaded, when the load failed or when it is not a T.
    template <class T>
    engine::Ref<T> GetAsset() {
        return GetAssetObject().template As<T>();
    }
    virtual engine::Ref<engine::Object> GetAssetObject() = 0;
};

}  // namespace dirudu
