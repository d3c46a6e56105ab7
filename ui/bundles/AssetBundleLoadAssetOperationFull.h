#pragma once

#include <memory>
#include <string>

#include "engine/bundles/AssetBundleRequest.h"
#include "engine/bundles/AssetType.h"
#include "ui/bundles/AssetBundleLoadAssetOperation.h"

namespace dirudu {

// Loads one asset from a bundle once the bundle and its dependencies are loaded. A recorded
// error of the bundle (or of a dependency) ends it without an asset; IsDone logs that error.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, engine::AssetType type);

    bool Update() override;
    bool IsDone() override;
    engine::Ref<engine::Object> GetAssetObject() override;

    const std::string& downloadingError() const { return m_DownloadingError; }

protected:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    engine::AssetType m_Type;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;
};

}  // namespace dirudu
