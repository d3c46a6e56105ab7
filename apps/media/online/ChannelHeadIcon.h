#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class TextureDownloader;

// The channel's picture of an online video panel: the download of the channel's address into
// the panel's raw image, and the texture it made, which it owns and destroys when a new picture
// replaces it and when it goes. A picture of an address the panel has moved on from is dropped.
// Main thread.
class ChannelHeadIcon {
public:
    // failed: how the panel reports a download that failed.
    explicit ChannelHeadIcon(std::function<void()> failed);
    ~ChannelHeadIcon();
    ChannelHeadIcon(const ChannelHeadIcon&) = delete;
    ChannelHeadIcon& operator=(const ChannelHeadIcon&) = delete;

    // Downloads the address without a time-out onto the image as it is then, unless it is the
    // address shown or asked already; an empty address asks nothing.
    void Show(const std::string& url, const engine::Ref<engine::RawImage>* image);
    // Drops a download under way and destroys the picture.
    void Release();

    const std::string& url() const { return m_Url; }
    const engine::Ref<engine::Texture2D>& texture() const { return m_Texture; }

private:
    void Request(const std::string& url);
    void Answer(const std::string& url, bool ok, const engine::Ref<engine::Texture2D>& texture);

    std::function<void()> m_Failed;
    // The panel's own field, read when the answer comes: its image may change meanwhile.
    const engine::Ref<engine::RawImage>* m_Image = nullptr;
    std::string m_Url;
    std::unique_ptr<TextureDownloader> m_Downloader;
    engine::Ref<engine::Texture2D> m_Texture;
};

}  // namespace dirudu
