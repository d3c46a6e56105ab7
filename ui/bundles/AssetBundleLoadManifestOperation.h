#pragma once

#include "ui/bundles/AssetBundleLoadAssetOperationFull.h"

namespace dirudu {

// Loads the manifest asset of the manifest bundle and installs it in the manager once loaded.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName);

    bool Update() override;
    bool IsDone() override;

private:
    void Install();
    bool m_Installed = false;
};

}  // namespace dirudu
