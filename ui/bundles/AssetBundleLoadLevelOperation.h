#pragma once

#include <memory>
#include <string>

#include "engine/routine/AsyncOperation.h"
#include "ui/bundles/AssetBundleLoadOperation.h"

namespace dirudu {

// Loads a scene of a bundle (added to the loaded scenes or replacing them) once the bundle and
// its dependencies are loaded.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName, bool isAdditive);

    bool Update() override;
    bool IsDone() override;

    const std::string& downloadingError() const { return m_DownloadingError; }

protected:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive = false;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AsyncOperation> m_Request;
};

}  // namespace dirudu
