/*
 * Waits for a bundle, then starts the asynchronous load of one asset from it. Update polls the
 * manager until the bundle is ready or has failed; from then on IsDone and GetAssetObject look
 * only at the request or the recorded error.
 */
#include "ui/bundles/AssetBundleLoadAssetOperationFull.h"

#include "engine/bundles/AssetBundle.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/LoadedAssetBundle.h"

namespace dirudu {

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                                                     engine::AssetType type)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(std::move(type)) {}

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    std::shared_ptr<LoadedAssetBundle> bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle && bundle->m_AssetBundle) {
        m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type);
        // False takes the operation off the manager's list; the request goes on by itself and
        // IsDone follows it.
        return false;
    }
    // A recorded error ends the wait: stepping on would never bring the bundle.
    return m_DownloadingError.empty();
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    if (!m_Request && !m_DownloadingError.empty()) {
        AssetBundleManager::Log(AssetBundleManager::LogType::Error, m_DownloadingError);
        return true;
    }
    return m_Request && m_Request->isDone();
}

engine::Ref<engine::Object> AssetBundleLoadAssetOperationFull::GetAssetObject() {
    return m_Request && m_Request->isDone() ? m_Request->asset() : engine::Ref<engine::Object>();
}

}  // namespace dirudu
