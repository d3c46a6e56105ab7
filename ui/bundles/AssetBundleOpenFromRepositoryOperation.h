#pragma once

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "ui/bundles/AssetBundleDownloadOperation.h"
#include "ui/bundles/AssetBundleRepository.h"

namespace dirudu {

// Opens a bundle file found in the repository's folders, through a "file://" web request.
// Without a file the error is "fail search" and no request is made.
class AssetBundleOpenFromRepositoryOperation : public AssetBundleDownloadOperation {
public:
    AssetBundleOpenFromRepositoryOperation(const std::string& root, std::string assetBundleName,
                                           std::shared_ptr<const AssetBundleRepository> repository);

    std::string GetSourceURL() override { return m_AssetBundlePath; }

protected:
    bool downloadIsDone() override { return !m_WebRequest || m_WebRequest->isDone(); }
    void FinishDownload() override;

private:
    std::shared_ptr<const AssetBundleRepository> m_Repository;
    std::unique_ptr<engine::WebRequest> m_WebRequest;
    std::string m_AssetBundlePath;
};

}  // namespace dirudu
