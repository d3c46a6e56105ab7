/*
 * Keeps one downloaded picture on a panel's image. Show records the wanted address and starts the
 * download, and Answer compares its own address with the recorded one before touching the image.
 * Each texture that reaches Answer is either kept in m_Texture or destroyed there.
 */
#include "apps/media/online/ChannelHeadIcon.h"

#include <exception>
#include <utility>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/http/TextureDownloader.h"

namespace dirudu {

ChannelHeadIcon::ChannelHeadIcon(std::function<void()> failed) : m_Failed(std::move(failed)) {}

ChannelHeadIcon::~ChannelHeadIcon() { Release(); }

void ChannelHeadIcon::Show(const std::string& url, const engine::Ref<engine::RawImage>* image) {
    // Stored before the early return, so a repeated address still directs a pending answer to the
    // new image field.
    m_Image = image;
    if (url.empty() || url == m_Url) return;
    m_Url = url;
    Request(url);
}

void ChannelHeadIcon::Request(const std::string& url) {
    ZVLogger::Info("RequestHeadIconTexture, url = " + url);
    try {
        // Dropping the downloader drops the answer of the one before.
        m_Downloader = std::make_unique<TextureDownloader>(url);
        m_Downloader->DownloadImages(
            [this, url](bool ok, const engine::Ref<engine::Texture2D>& texture) { Answer(url, ok, texture); }, -1.0f);
    } catch (const std::exception&) {
        ZVLogger::Error("RequestHeadIconTexture, TextureDownloader is error!");
    }
}

void ChannelHeadIcon::Answer(const std::string& url, bool ok, const engine::Ref<engine::Texture2D>& texture) {
    // The picture of a channel the panel no longer shows.
    if (url != m_Url) {
        if (texture) engine::Object::Destroy(texture);
        return;
    }
    if (!ok || !texture || !m_Image || !*m_Image) {
        if (m_Failed) m_Failed();
        if (texture) engine::Object::Destroy(texture);
        return;
    }
    // The old picture is destroyed only once its successor is in hand, so a failed download leaves
    // it showing.
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Texture = texture;
    (*m_Image)->SetTexture(texture);
}

void ChannelHeadIcon::Release() {
    // The downloader goes first, so that no answer can bring a texture after the current one is
    // destroyed. Clearing m_Texture lets the destructor call this again without destroying it
    // twice.
    m_Downloader.reset();
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Texture = nullptr;
}

}  // namespace dirudu
