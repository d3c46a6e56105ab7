#pragma once

#include <memory>
#include <optional>
#include <string>

#include "apps/media/online/ChannelHeadIcon.h"
#include "apps/media/online/YoutubeRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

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
    static double ConvertToKMG(double data, std::string& unit, int decimalPlaces);

    const std::string& CurrentHeadUrl() const { return m_Channel.url(); }
    const engine::Ref<engine::Texture2D>& DownloadedTexture() const { return m_Channel.texture(); }

protected:
    void OnDestroy() override;

private:
    std::optional<YoutubeSearchItems> m_YoutubeSearchItem;
    ChannelHeadIcon m_Channel;
};

}  // namespace dirudu
