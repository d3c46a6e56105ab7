#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Proxy.h"

namespace dirudu {

class TextureDownloader;

// The catalogue's pictures by URL: each downloaded once while the proxy lives, concurrent
// requests for one URL sharing the download. The proxy owns the textures. Main thread.
class RURirIconTextureProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "RURirIconTextureProxy";
    using Callback = std::function<void(const engine::Ref<engine::Texture2D>& texture)>;

    RURirIconTextureProxy();
    ~RURirIconTextureProxy() override;

    // An empty URL answers none at once, a cached one its texture at once; otherwise the
    // picture is downloaded. A failed download calls nothing back.
    void GetTextureAsync(const std::string& url, Callback callback);
    void PullIconTexture(const std::string& url, Callback callback);
    // Keeps the first texture of a URL.
    void RegisterTexture(const std::string& url, const engine::Ref<engine::Texture2D>& texture);

    bool HasTexture(const std::string& url) const { return m_DicIconTexture.contains(url); }
    bool IsDownloading(const std::string& url) const { return m_DicDownloader.contains(url); }

    void OnRemove() override;

private:
    void ReleaseAll();

    std::map<std::string, engine::Ref<engine::Texture2D>> m_DicIconTexture;
    std::map<std::string, std::unique_ptr<TextureDownloader>> m_DicDownloader;
    // Downloaders whose answer is being delivered; they may still be on the call stack, so they go with the proxy.
    std::vector<std::unique_ptr<TextureDownloader>> m_Finished;
    std::shared_ptr<int> m_Life;
};

}  // namespace dirudu
