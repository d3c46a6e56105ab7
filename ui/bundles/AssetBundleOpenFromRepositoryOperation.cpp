/*
 * Asks the repository for a bundle's file, starts a web request for its address in the
 * constructor, and turns the finished request into a LoadedAssetBundle or an error text. A null
 * repository or a failed search leaves m_WebRequest null, which downloadIsDone reports as done.
 * FinishDownload then repeats the search error instead of reading a request that was never made.
 */
#include "ui/bundles/AssetBundleOpenFromRepositoryOperation.h"

#include <algorithm>

#include "engine/net/DownloadHandlerAssetBundle.h"

namespace dirudu {

AssetBundleOpenFromRepositoryOperation::AssetBundleOpenFromRepositoryOperation(
    const std::string& root, std::string assetBundleName, std::shared_ptr<const AssetBundleRepository> repository)
    : AssetBundleDownloadOperation(std::move(assetBundleName)), m_Repository(std::move(repository)) {
    std::optional<std::string> path =
        m_Repository ? m_Repository->SearchFile(root, m_AssetBundleName, false) : std::nullopt;
    if (!path) {
        m_Error = "fail search";
        return;
    }
    std::string address = *path;
    std::replace(address.begin(), address.end(), '\\', '/');
    if (address.rfind("jar:file://", 0) != 0 && address.rfind("file://", 0) != 0) address = "file://" + address;
    m_AssetBundlePath = address;
    m_WebRequest = engine::WebRequest::Get(address);
    m_WebRequest->SetDownloadHandler(std::make_unique<engine::DownloadHandlerAssetBundle>(address));
    m_WebRequest->SendWebRequest();
}

void AssetBundleOpenFromRepositoryOperation::FinishDownload() {
    if (!m_WebRequest) {
        m_Error = "fail search";
        return;
    }
    m_Error = m_WebRequest->error();
    if (m_Error.empty()) {
        engine::Ref<engine::AssetBundle> bundle = engine::DownloadHandlerAssetBundle::GetContent(*m_WebRequest);
        if (bundle) {
            m_AssetBundle = std::make_shared<LoadedAssetBundle>(bundle);
        } else {
            m_Error = "fail to load " + m_AssetBundlePath;
        }
    }
    m_WebRequest.reset();
}

}  // namespace dirudu
