/*
 * Loads the manifest like any other asset and hands it to the manager when the request completes,
 * which later loads need for variants and dependencies.
 */
#include "ui/bundles/AssetBundleLoadManifestOperation.h"

#include "engine/bundles/AssetBundleManifest.h"
#include "ui/bundles/AssetBundleManager.h"

namespace dirudu {

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName)
    : AssetBundleLoadAssetOperationFull(std::move(bundleName), std::move(assetName),
                                        engine::AssetType::Of<engine::AssetBundleManifest>()) {}

bool AssetBundleLoadManifestOperation::Update() {
    // The base step comes first because it may create m_Request, and the callback below is then
    // attached in that same step.
    const bool running = AssetBundleLoadAssetOperationFull::Update();
    // Installed as soon as it is loaded, whether or not anybody waits for this operation.
    if (m_Request && !m_Installed) {
        m_Installed = true;
        // The callback captures nothing, so it does not need this operation to be alive.
        m_Request->OnCompleted([](engine::AsyncOperation& request) {
            auto manifest = static_cast<engine::AssetBundleRequest&>(request).asset<engine::AssetBundleManifest>();
            if (manifest) AssetBundleManager::SetAssetBundleManifestObject(manifest);
        });
    }
    return running;
}

bool AssetBundleLoadManifestOperation::IsDone() { return AssetBundleLoadAssetOperationFull::IsDone(); }

}  // namespace dirudu
