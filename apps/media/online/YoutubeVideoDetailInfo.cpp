/*
 * Fills a detail panel from two lookups that start when a search item is chosen.
 * SetYoutubeSearchItem keeps the item and sends both requests. Their callbacks run GetBloggerInfo
 * and GetVideoInfo, which get no data from the callback but read the record back from the proxy's
 * dictionaries under the stored item's ids. The answers may come in either order, since each fills
 * its own texts. A damaged record is logged, and texts not yet reached keep what they showed.
 */
#include "apps/media/online/YoutubeVideoDetailInfo.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeHoverHandleRoot.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

// A count the service sends as decimal text; a missing or damaged one fails the step.
double Count(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars must use up the whole text: "1234" gives 1234, while "12k" stops at the k and
    // throws. It also reads "inf" and "nan" as numbers, hence the finite check.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) throw std::invalid_argument("no count: " + text);
    return value;
}

void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

YoutubeVideoDetailInfo::YoutubeVideoDetailInfo() : m_Channel([] { ZVDebugger::Error("[YoutubeVideoDetailInfo] Request link texture failed!"); }) {}
YoutubeVideoDetailInfo::~YoutubeVideoDetailInfo() = default;

void YoutubeVideoDetailInfo::OnDestroy() {
    m_Channel.Release();
}

double YoutubeVideoDetailInfo::ConvertToKMG(double data, std::string& unit, int decimalPlaces) {
    return YoutubeHoverHandleRoot::ConvertToKMG(data, unit, decimalPlaces);
}

void YoutubeVideoDetailInfo::SetYoutubeSearchItem(const YoutubeSearchItems& item) {
    m_YoutubeSearchItem = item;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    engine::Ref<YoutubeVideoDetailInfo> self(this);
    const std::string channelId = item.snippet.channelId, videoId = item.id.videoId;
    // An answer for the video shown before is no longer this panel's.
    proxy->GetBloggerInfo(channelId, [self, channelId] {
        // The id is captured by value and compared with the item stored now. Two videos of one
        // channel have equal channel ids, so an answer asked for by the first also serves the
        // second.
        if (self && self->m_YoutubeSearchItem && self->m_YoutubeSearchItem->snippet.channelId == channelId) self->GetBloggerInfo();
    });
    proxy->GetYoutubeVideoInfo(videoId, [self, videoId] {
        if (self && self->m_YoutubeSearchItem && self->m_YoutubeSearchItem->id.videoId == videoId) self->GetVideoInfo();
    });
}

void YoutubeVideoDetailInfo::GetVideoInfo() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_YoutubeSearchItem) return;
    const auto record = proxy->YoutubeVideoInfoDic.find(m_YoutubeSearchItem->id.videoId);
    if (record == proxy->YoutubeVideoInfoDic.end()) return;
    try {
        if (record->second.items.empty()) throw std::out_of_range("no video");
        const YoutubeVideoItems& video = record->second.items.front();
        const std::size_t t = video.snippet.publishedAt.find('T');
        if (t == std::string::npos) throw std::invalid_argument("no date");
        // Built before the first text is set, so a record without a date changes none of them. A
        // count of "1234" and a time of "2023-01-05T08:30:00Z" give "1234 views. Premiered
        // 2023-01-05"; the views are shown as sent, without Count.
        const std::string line = video.statistics.viewCount + " views. Premiered " + video.snippet.publishedAt.substr(0, t);
        Set(m_VideoName, video.snippet.title);
        Set(m_VideoInfo, line);
        // Dislikes always read 0, also when the likes fail.
        Set(m_DownText, "0");
        // Comes last because Count can throw: by then the title, the views line and the dislikes
        // are set, and only the likes keep their old text.
        Set(m_UpText, YoutubeHoverHandleRoot::FormatKMG(Count(video.statistics.likeCount)));
    } catch (const std::exception&) {
        ZVDebugger::Error("[YoutubeVideoDetailInfo] GetVideoInfo is Error!");
    }
}

std::optional<std::string> YoutubeVideoDetailInfo::GetHeadUrl(const BloggerItems& channel) {
    const std::string url = BloggerPicture(channel.snippet.thumbnails);
    if (url.empty()) return std::nullopt;
    return url;
}

void YoutubeVideoDetailInfo::GetBloggerInfo() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_YoutubeSearchItem) return;
    const auto record = proxy->BloggerInfoDic.find(m_YoutubeSearchItem->snippet.channelId);
    if (record == proxy->BloggerInfoDic.end() || record->second.items.empty()) return;
    const BloggerItems& channel = record->second.items.front();
    if (const std::optional<std::string> url = GetHeadUrl(channel)) m_Channel.Show(*url, &m_HeadIcon);
    try {
        // The picture is handled before this, so a damaged count does not hold it back. Count
        // throws before either text is set, and then the name keeps its old text too.
        Set(m_Subscribers, YoutubeHoverHandleRoot::FormatKMG(Count(channel.statistics.subscriberCount)) + " subscribers");
        Set(m_BloggerName, channel.snippet.title);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[YoutubeVideoDetailInfo] GetBloggerInfo error:") + error.what());
    }
}

}  // namespace dirudu
