/*
 * Turns one web request into a loaded bundle or an error text. The operation owns the request from
 * construction until FinishDownload reads its result and frees it.
 */
#include "ui/bundles/AssetBundleDownloadFromWebOperation.h"

#include <stdexcept>

#include "engine/net/DownloadHandlerAssetBundle.h"

namespace dirudu {

AssetBundleDownloadFromWebOperation::AssetBundleDownloadFromWebOperation(std::string assetBundleName,
                                                                         std::unique_ptr<engine::WebRequest> www)
    : AssetBundleDownloadOperation(std::move(assetBundleName)), m_WWW(std::move(www)) {
    if (!m_WWW) throw std::invalid_argument("www");
    // Kept apart because GetSourceURL is still asked for the failure message after FinishDownload
    // has released the request.
    m_Url = m_WWW->url();
    if (!m_WWW->isSent()) m_WWW->SendWebRequest();
}

void AssetBundleDownloadFromWebOperation::FinishDownload() {
    m_Error = m_WWW->error();
    if (m_Error.empty()) {
        engine::Ref<engine::AssetBundle> bundle = engine::DownloadHandlerAssetBundle::GetContent(*m_WWW);
        if (bundle) {
            m_AssetBundle = std::make_shared<LoadedAssetBundle>(bundle);
        } else {
            m_Error = m_AssetBundleName + " is not a valid asset bundle.";
        }
    }
    m_WWW.reset();
}

}  // namespace dirudu
