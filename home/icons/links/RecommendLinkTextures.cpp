/*
 * Downloads the link picture and the source icon and puts the results on their images. Each
 * picture has a current downloader and a retired one, and a request goes through the current one
 * if the address is the same. Results go to the caller's callback, which hands them to the static
 * functions here; for the link picture, the answer tells the caller whether to request again.
 */
#include "home/icons/links/RecommendLinkTextures.h"

#include <utility>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "framework/http/TextureDownloader.h"

namespace dirudu {

namespace {

// Covers the whole texture with the pivot at its centre: 256 by 128 gives the rectangle (0, 0,
// 256, 128). The texture must not be null; both callers check it first.
engine::Ref<engine::Sprite> WholeSprite(const engine::Ref<engine::Texture2D>& texture) {
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f});
}

// A downloader of the address, reusing the current one when it fetches the same.
TextureDownloader& DownloaderFor(std::unique_ptr<TextureDownloader>& current, std::unique_ptr<TextureDownloader>& retired,
                                 const std::string& url) {
    if (current && current->url() == url) return *current;
    // Silenced before it is set aside, so a late answer for the old address can't replace the new
    // picture. Going from A to B retires A, and only going on to C destroys it.
    if (current) current->Dispose();
    retired = std::move(current);
    current = std::make_unique<TextureDownloader>(url);
    return *current;
}

}  // namespace

RecommendLinkTextures::RecommendLinkTextures() = default;

// Defined here, where TextureDownloader is complete, because the unique pointers need its full
// type to delete it; the header only declares it.
RecommendLinkTextures::~RecommendLinkTextures() = default;

void RecommendLinkTextures::RequestLink(const std::string& url, Result onResult) {
    DownloaderFor(m_LinkDownloader, m_RetiredLinkDownloader, url).DownloadImages(std::move(onResult), LINK_TEXTURE_CONNECT_TIMEOUT);
}

void RecommendLinkTextures::RequestSourceIcon(const std::string& url, Result onResult) {
    DownloaderFor(m_IconDownloader, m_RetiredIconDownloader, url).DownloadImages(std::move(onResult));
}

void RecommendLinkTextures::Dispose() {
    // Retired downloaders were disposed when replaced, so for them this is a second call. The
    // objects themselves stay until they are replaced or the owner is destroyed.
    for (std::unique_ptr<TextureDownloader>* downloader :
         {&m_LinkDownloader, &m_RetiredLinkDownloader, &m_IconDownloader, &m_RetiredIconDownloader})
        if (*downloader) (*downloader)->Dispose();
}

bool RecommendLinkTextures::ShowLinkOrRetry(bool ok, const engine::Ref<engine::Texture2D>& texture,
                                            const engine::Ref<engine::Image>& linkImg, int& retriesLeft, const std::string& url) {
    if (ok && texture) {
        if (linkImg) linkImg->SetSprite(WholeSprite(texture));
        return false;
    }
    engine::Debug::LogError("[RecommendLinkItem] Request link texture failed!");
    if (retriesLeft <= 0) return false;
    // The caller's own counter is lowered: starting from 1, the first failure leaves 0 and asks
    // again, and the second gives up.
    --retriesLeft;
    if (url.empty()) return false;
    engine::Debug::LogWarning("[RecommendLinkItem] Request link texture again");
    return true;
}

void RecommendLinkTextures::ShowSourceIcon(bool ok, const engine::Ref<engine::Texture2D>& texture,
                                           const engine::Ref<engine::Image>& sourceIconImg) {
    // A failed icon isn't requested again, and its image stays as it was.
    if (!ok || !texture) {
        engine::Debug::LogError("[RecommendLinkItem] Request source icon texture failed!");
        return;
    }
    if (!sourceIconImg) return;
    sourceIconImg->sceneObject()->SetActive(true);
    sourceIconImg->SetSprite(WholeSprite(texture));
}

}  // namespace dirudu
