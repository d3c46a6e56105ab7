#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/net/DownloadHandlerBuffer.h"

namespace engine {

class AssetBundle;
class WebRequest;

// Opens the body as an asset bundle once the request has succeeded (on the main thread). A body
// that is not a bundle is logged and leaves assetBundle() null with the reason in error(); the
// request itself still reads as a success, so the caller tells "not fetched" from "not a bundle".
class DownloadHandlerAssetBundle : public DownloadHandlerBuffer {
public:
    explicit DownloadHandlerAssetBundle(std::string url) : m_Url(std::move(url)) {}

    Ref<AssetBundle> assetBundle() const { return m_AssetBundle; }
    // The bundle of a request with this handler; null when it has none.
    static Ref<AssetBundle> GetContent(const WebRequest& request);

protected:
    bool CompleteOnMainThread() override;

private:
    std::string m_Url;
    Ref<AssetBundle> m_AssetBundle;
};

}  // namespace engine
