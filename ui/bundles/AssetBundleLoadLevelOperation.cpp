/*
 * Waits for a bundle, then starts the asynchronous load of one scene from it. Update polls the
 * manager until it has a request or an error, and IsDone turns either into the end of the wait.
 */
#include "ui/bundles/AssetBundleLoadLevelOperation.h"

#include "engine/bundles/AssetBundle.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/LoadedAssetBundle.h"

namespace dirudu {

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName,
                                                             bool isAdditive)
    : m_AssetBundleName(std::move(assetBundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

bool AssetBundleLoadLevelOperation::Update() {
    // The scene is requested once; a further step must not load it again.
    if (m_Request) return false;
    std::shared_ptr<LoadedAssetBundle> bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle && bundle->m_AssetBundle) {
        m_Request = bundle->m_AssetBundle->LoadSceneAsync(
            m_LevelName, m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
        // Without this the operation would wait forever for a scene that never loads.
        if (!m_Request) m_DownloadingError = "There is no scene " + m_LevelName + " in the " + m_AssetBundleName + " bundle";
        return false;
    }
    return m_DownloadingError.empty();
}

bool AssetBundleLoadLevelOperation::IsDone() {
    // An error counts as done, so that a routine waiting on the operation resumes instead of
    // hanging.
    if (!m_Request && !m_DownloadingError.empty()) {
        AssetBundleManager::Log(AssetBundleManager::LogType::Error, m_DownloadingError);
        return true;
    }
    return m_Request && m_Request->isDone();
}

}  // namespace dirudu
