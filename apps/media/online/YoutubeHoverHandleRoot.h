#pragma once

#include <memory>
#include <string>

#include "apps/media/online/ChannelHeadIcon.h"
#include "apps/media/online/YoutubeRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class YoutubeItemTweenHandle;

// The detail panel of a pointed video: the channel's picture, view count and name, the video's
// title, views, date and duration. It plays its hover-in once the channel is known, unless the
// pointer left meanwhile. Main thread.
class YoutubeHoverHandleRoot : public engine::Behaviour {
public:
    YoutubeHoverHandleRoot();
    ~YoutubeHoverHandleRoot() override;

    engine::Ref<engine::RawImage> m_HeadIcon;
    engine::Ref<engine::Text> m_NumText;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_InfoText;
    // May be absent.
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<YoutubeItemTweenHandle> m_TweenHandle;

    void SetYoutubeSearchItem(const engine::Ref<engine::Transform>& parent, const YoutubeSearchItems& item);
    // The pointer left the item: the hover-out starts.
    void OnOut();
    void GetBloggerInfo();
    void GetVideoInfo();

    // The value shortened to K, M, G or T (the unit, empty below 1000), rounded to the decimals
    // with halves to even.
    static double ConvertToKMG(double data, std::string& unit, int decimalPlaces);
    // A count as shown: the shortened number in its shortest form and the unit, such as 1.23M.
    static std::string FormatKMG(double data);
    // The part of an ISO 8601 duration after "PT" as hh:mm:ss.
    static std::string GetTimeFromStr(const std::string& duration);
    // A single digit gets a leading zero.
    static std::string GetFormatNum(const std::string& str);

    const YoutubeSearchItems& Item() const { return m_YoutubeSearchItem; }
    const std::string& CurrentHeadUrl() const { return m_Channel.url(); }

protected:
    void OnDestroy() override;

private:
    void ShowInfo();

    YoutubeSearchItems m_YoutubeSearchItem;
    std::string m_ViewCountStr, m_PublicTime, m_BloggerName;
    ChannelHeadIcon m_Channel;
    // Between the pointer's arrival and its leaving.
    bool m_IsPointed = false;
};

}  // namespace dirudu
