#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class TextureDownloader;

// The two pictures of a recommended link's page, the link's own and its source's icon, each
// fetched by a downloader of its own: a new address replaces the downloader, and the one it
// replaces is kept one request longer, as its own answer may be what asks for the next.
class RecommendLinkTextures {
public:
    using Result = std::function<void(bool ok, const engine::Ref<engine::Texture2D>& texture)>;
    static constexpr float LINK_TEXTURE_CONNECT_TIMEOUT = 6.0f;

    RecommendLinkTextures();
    ~RecommendLinkTextures();
    RecommendLinkTextures(const RecommendLinkTextures&) = delete;
    RecommendLinkTextures& operator=(const RecommendLinkTextures&) = delete;

    void RequestLink(const std::string& url, Result onResult);
    void RequestSourceIcon(const std::string& url, Result onResult);
    // Stops every download; their answers no longer come.
    void Dispose();

    // Shows a link picture that came on the image. After a failure it says whether to ask for the
    // link's address again: while retries are left, one is spent, when there is an address.
    static bool ShowLinkOrRetry(bool ok, const engine::Ref<engine::Texture2D>& texture, const engine::Ref<engine::Image>& linkImg,
                                int& retriesLeft, const std::string& url);
    // Shows the source icon that came on its image, which appears with it.
    static void ShowSourceIcon(bool ok, const engine::Ref<engine::Texture2D>& texture, const engine::Ref<engine::Image>& sourceIconImg);

private:
    std::unique_ptr<TextureDownloader> m_LinkDownloader;
    std::unique_ptr<TextureDownloader> m_RetiredLinkDownloader;
    std::unique_ptr<TextureDownloader> m_IconDownloader;
    std::unique_ptr<TextureDownloader> m_RetiredIconDownloader;
};

}  // namespace dirudu
