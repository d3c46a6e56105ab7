#pragma once

#include <memory>
#include <optional>
#include <string>

#include "apps/media/online/YoutubeRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
class Text;
class Texture2D;
}  // namespace engine

namespace dirudu {

class TextureDownloader;

// The play view's detail panel under the player: the video's title, views and date and likes
// (dislikes always read "0"), and the channel's picture, name and subscribers. A channel picture
// that arrives after the panel moved on to another video's channel is dropped. Main thread.
class YoutubeVideoDetailInfo : public engine::Behaviour {
public:
    YoutubeVideoDetailInfo();
    ~YoutubeVideoDetailInfo() override;

    engine::Ref<engine::Text> m_VideoName, m_VideoInfo, m_UpText, m_DownText;
    engine::Ref<engine::RawImage> m_HeadIcon;
    engine::Ref<engine::Text> m_BloggerName, m_Subscribers;

    void SetYoutubeSearchItem(const YoutubeSearchItems& item);
    void GetVideoInfo();
    void GetBloggerInfo();
    // The channel's picture: "medium", else "default", else "high"; none without one.
    static std::optional<std::string> GetHeadUrl(const BloggerItems& channel);
    void RequestHeadIconTexture(const std::string& url);
    void OnResult_HeadIconTexture(const std::string& url, bool success, const engine::Ref<engine::Texture2D>& texture);
    static double ConvertToKMG(double data, std::string& unit, int decimalPlaces);

    const std::string& CurrentHeadUrl() const { return m_CurrentHeadUrl; }
    const engine::Ref<engine::Texture2D>& DownloadedTexture() const { return m_TmpTexture; }

protected:
    void OnDestroy() override;

private:
    std::optional<YoutubeSearchItems> m_YoutubeSearchItem;
    std::string m_CurrentHeadUrl;
    engine::Ref<engine::Texture2D> m_TmpTexture;
    std::unique_ptr<TextureDownloader> m_Downloader;
};

}  // namespace dirudu
