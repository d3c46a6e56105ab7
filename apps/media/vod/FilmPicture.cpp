/*
 * Downloads a picture, wraps its texture in a sprite and puts that on an image, keeping the
 * image's earlier sprite to give back. Load starts the download and Answer swaps the picture in
 * when it ends. Both callbacks may call back into this object, so a downloader that is still
 * answering is parked until a later drop or the destructor.
 */
#include "apps/media/vod/FilmPicture.h"

#include "engine/core/Object.h"
#include "engine/net/Uri.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "framework/http/TextureDownloader.h"

namespace dirudu {

FilmPicture::FilmPicture() = default;

FilmPicture::~FilmPicture() {
    // The download goes first, so no answer reaches a picture that is gone.
    m_Downloader.reset();
    m_Answered.clear();
    DestroyPicture();
}

void FilmPicture::SetImage(const engine::Ref<engine::Image>& image) {
    // Must run before m_Image changes, so the old image gets its own sprite back.
    Release();
    m_Image = image;
    m_OriginSprite = image ? image->sprite() : engine::Ref<engine::Sprite>();
}

bool FilmPicture::Load(const std::string& url, std::function<void()> failed, std::function<void()> loaded) {
    // Dropping the downloader drops the answer of the one before.
    DropDownload();
    // An address that does not parse has still cancelled the download before it.
    if (!engine::Uri::TryParse(url)) return false;
    m_Downloader = std::make_unique<TextureDownloader>(url);
    m_Downloader->DownloadImages([this, failed = std::move(failed), loaded = std::move(loaded)](
                                     bool ok, const engine::Ref<engine::Texture2D>& texture) {
        // While this is set, DropDownload moves the downloader aside instead of destroying it, as
        // its callback is still running.
        m_Answering = true;
        Answer(ok, texture, failed, loaded);
        m_Answering = false;
    });
    return true;
}

void FilmPicture::Answer(bool ok, const engine::Ref<engine::Texture2D>& texture, const std::function<void()>& failed,
                         const std::function<void()>& loaded) {
    if (!ok || !texture || !m_Image) {
        // Nothing else here holds this texture yet, so it is destroyed now.
        if (texture) engine::Object::Destroy(texture);
        if (failed) failed();
        return;
    }
    DestroyPicture();
    m_Texture = texture;
    m_Sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f));
    m_Image->SetSprite(m_Sprite);
    if (loaded) loaded();
}

void FilmPicture::DropDownload() {
    if (m_Answering) {
        if (m_Downloader) m_Answered.push_back(std::move(m_Downloader));
        return;
    }
    m_Downloader.reset();
    m_Answered.clear();
}

void FilmPicture::Release() {
    DropDownload();
    DestroyPicture();
}

void FilmPicture::DestroyPicture() {
    // A sprite someone else has set on the image since is left alone.
    if (m_Image && m_Sprite && m_Image->sprite() == m_Sprite) m_Image->SetSprite(m_OriginSprite);
    if (m_Sprite) engine::Object::Destroy(m_Sprite);
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Sprite = nullptr;
    m_Texture = nullptr;
}

}  // namespace dirudu
