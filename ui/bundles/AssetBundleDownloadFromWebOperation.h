#pragma once

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "ui/bundles/AssetBundleDownloadOperation.h"

namespace dirudu {

// Fetches a bundle with a web request whose download handler is a DownloadHandlerAssetBundle.
class AssetBundleDownloadFromWebOperation : public AssetBundleDownloadOperation {
public:
    // std::invalid_argument("www") without a request. An unsent request is sent.
    AssetBundleDownloadFromWebOperation(std::string assetBundleName, std::unique_ptr<engine::WebRequest> www);

    std::string GetSourceURL() override { return m_Url; }

protected:
    bool downloadIsDone() override { return !m_WWW || m_WWW->isDone(); }
    void FinishDownload() override;

private:
    std::unique_ptr<engine::WebRequest> m_WWW;
    std::string m_Url;
};

}  // namespace dirudu
