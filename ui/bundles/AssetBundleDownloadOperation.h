#pragma once

#include <memory>
#include <string>

#include "ui/bundles/AssetBundleLoadOperation.h"
#include "ui/bundles/LoadedAssetBundle.h"

namespace dirudu {

// The base of the operations that fetch a bundle: once downloadIsDone, FinishDownload runs once
// and sets either assetBundle or error.
class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
public:
    explicit AssetBundleDownloadOperation(std::string assetBundleName) : m_AssetBundleName(std::move(assetBundleName)) {}

    bool Update() override;
    bool IsDone() override { return m_Done; }

    bool done() const { return m_Done; }
    const std::string& assetBundleName() const { return m_AssetBundleName; }
    const std::shared_ptr<LoadedAssetBundle>& assetBundle() const { return m_AssetBundle; }
    const std::string& error() const { return m_Error; }
    virtual std::string GetSourceURL() = 0;

protected:
    virtual bool downloadIsDone() = 0;
    virtual void FinishDownload() = 0;

    bool m_Done = false;
    std::string m_AssetBundleName;
    std::shared_ptr<LoadedAssetBundle> m_AssetBundle;
    std::string m_Error;
};

}  // namespace dirudu
