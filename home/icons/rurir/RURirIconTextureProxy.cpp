#include "home/icons/rurir/RURirIconTextureProxy.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "framework/http/TextureDownloader.h"

namespace dirudu {

RURirIconTextureProxy::RURirIconTextureProxy() : mvc::Proxy(NAME), m_Life(std::make_shared<int>(0)) {}

RURirIconTextureProxy::~RURirIconTextureProxy() { ReleaseAll(); }

void RURirIconTextureProxy::GetTextureAsync(const std::string& url, Callback callback) {
    if (url.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    if (auto found = m_DicIconTexture.find(url); found != m_DicIconTexture.end() && found->second) {
        if (callback) callback(found->second);
        return;
    }
    PullIconTexture(url, std::move(callback));
}

void RURirIconTextureProxy::PullIconTexture(const std::string& url, Callback callback) {
    auto& downloader = m_DicDownloader[url];
    if (!downloader) downloader = std::make_unique<TextureDownloader>(url);
    std::weak_ptr<int> life = m_Life;
    downloader->DownloadImages(
        [this, life, url, callback = std::move(callback)](bool ok, const engine::Ref<engine::Texture2D>& texture) {
            if (life.expired()) return;
            if (auto found = m_DicDownloader.find(url); found != m_DicDownloader.end()) {
                m_Finished.push_back(std::move(found->second));
                m_DicDownloader.erase(found);
            }
            if (!ok || !texture) return;
            RegisterTexture(url, texture);
            if (callback) callback(m_DicIconTexture[url]);
        },
        0.0f);
}

void RURirIconTextureProxy::RegisterTexture(const std::string& url, const engine::Ref<engine::Texture2D>& texture) {
    if (!texture) return;
    engine::Ref<engine::Texture2D>& slot = m_DicIconTexture[url];
    if (slot) {
        // A second download of the URL: the first texture stays, the new one is not kept.
        if (slot.Get() != texture.Get()) engine::Object::Destroy(texture);
        return;
    }
    slot = texture;
}

void RURirIconTextureProxy::OnRemove() { ReleaseAll(); }

void RURirIconTextureProxy::ReleaseAll() {
    for (auto& [url, downloader] : m_DicDownloader) downloader->Dispose();
    for (auto& downloader : m_DicDownloader) m_Finished.push_back(std::move(downloader.second));
    m_DicDownloader.clear();
    for (auto& [url, texture] : m_DicIconTexture)
        if (texture) engine::Object::Destroy(texture);
    m_DicIconTexture.clear();
}

}  // namespace dirudu
