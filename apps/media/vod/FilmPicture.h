#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class TextureDownloader;

// The downloaded picture of one image of a film panel: the download of its address, and the
// texture and sprite it made, which it owns and destroys when a new picture replaces them, when
// it gives the image back its first sprite, and when it goes. Only the last download asked for
// can answer: a new one, a release or the end of the owner drops an earlier one. Main thread.
class FilmPicture {
public:
    FilmPicture();
    ~FilmPicture();
    FilmPicture(const FilmPicture&) = delete;
    FilmPicture& operator=(const FilmPicture&) = delete;

    // The image the pictures go to; its sprite now is the one given back.
    void SetImage(const engine::Ref<engine::Image>& image);
    const engine::Ref<engine::Image>& image() const { return m_Image; }
    // Downloads the address without a time-out. The picture becomes a sprite over the whole
    // texture pivoted at its centre and shows on the image, then loaded runs; a failed download
    // runs failed and leaves the picture as it was. False, and nothing asked, when the address
    // cannot be downloaded at all.
    bool Load(const std::string& url, std::function<void()> failed, std::function<void()> loaded = {});
    // Drops a download under way; the picture shown stays.
    void Cancel() { DropDownload(); }
    // Drops a download under way and destroys the picture, the image given back its first sprite.
    void Release();
    bool HasPicture() const { return static_cast<bool>(m_Texture); }
    const engine::Ref<engine::Texture2D>& texture() const { return m_Texture; }

private:
    void Answer(bool ok, const engine::Ref<engine::Texture2D>& texture, const std::function<void()>& failed,
                const std::function<void()>& loaded);
    void DestroyPicture();
    // Drops the current download; one that is answering now is only set aside, and goes later.
    void DropDownload();

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Sprite> m_OriginSprite;
    std::unique_ptr<TextureDownloader> m_Downloader;
    std::vector<std::unique_ptr<TextureDownloader>> m_Answered;
    bool m_Answering = false;
    engine::Ref<engine::Texture2D> m_Texture;
    engine::Ref<engine::Sprite> m_Sprite;
};

}  // namespace dirudu
