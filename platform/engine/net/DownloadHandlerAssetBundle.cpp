#include "engine/net/DownloadHandlerAssetBundle.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/net/WebRequest.h"

namespace engine {

Ref<AssetBundle> DownloadHandlerAssetBundle::GetContent(const WebRequest& request) {
    const auto* handler = dynamic_cast<const DownloadHandlerAssetBundle*>(request.downloadHandler());
    return handler ? handler->assetBundle() : Ref<AssetBundle>();
}

bool DownloadHandlerAssetBundle::CompleteOnMainThread() {
    const std::string body = TakeBody();
    m_AssetBundle = AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(body.begin(), body.end()), m_Url, &m_Error);
    return true;
}

}  // namespace engine
