/*
 * Fills the hover panel of a video from two answers that may come in either order.
 * SetYoutubeSearchItem stores the item and asks the proxy for its channel and its video; each
 * answer is then looked up in the proxy's dictionaries by the stored item's id. Both write their
 * part of the shared info text, but only the channel's answer opens the panel, and only while the
 * pointer is still on the item. The functions at the end turn counts and durations into display
 * text.
 */
#include "apps/media/online/YoutubeHoverHandleRoot.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeItemTweenHandle.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

// The whole text as a decimal number.
bool ParseDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop test refuses trailing characters, as in "12x", and isfinite refuses "inf" and
    // "nan", which from_chars accepts.
    return error == std::errc() && stop == end && std::isfinite(value);
}

// The shortest text that reads back as the value; plain digits where they are no longer.
std::string Shortest(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

YoutubeHoverHandleRoot::YoutubeHoverHandleRoot() : m_Channel([] { engine::Debug::LogError("[YoutubeItem] Request link texture failed!"); }) {}
YoutubeHoverHandleRoot::~YoutubeHoverHandleRoot() = default;

void YoutubeHoverHandleRoot::OnDestroy() {
    // Releasing twice does no harm: when m_Channel is destroyed later, it finds nothing left to
    // drop.
    m_Channel.Release();
}

void YoutubeHoverHandleRoot::SetYoutubeSearchItem(const engine::Ref<engine::Transform>& parent, const YoutubeSearchItems& item) {
    sceneObject()->SetActive(true);
    if (parent) transform()->SetParent(parent, true);
    m_YoutubeSearchItem = item;
    // Set before the requests, so that an answer given during the call itself already finds the
    // item pointed at.
    m_IsPointed = true;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    engine::Ref<YoutubeHoverHandleRoot> self(this);
    // The ids are copied into the callbacks and compared with the item stored when the answer
    // comes, so an answer for an item the panel has left is ignored. Two videos of one channel
    // both pass the channel check, which is right, as they share the record.
    const std::string channelId = item.snippet.channelId, videoId = item.id.videoId;
    proxy->GetBloggerInfo(channelId, [self, channelId] {
        if (self && self->m_YoutubeSearchItem.snippet.channelId == channelId) self->GetBloggerInfo();
    });
    proxy->GetYoutubeVideoInfo(videoId, [self, videoId] {
        if (self && self->m_YoutubeSearchItem.id.videoId == videoId) self->GetVideoInfo();
    });
}

void YoutubeHoverHandleRoot::OnOut() {
    m_IsPointed = false;
    if (m_TweenHandle) m_TweenHandle->OnExit();
}

// Called from both answers, so a part whose answer has not come yet shows whatever its member
// holds. The result reads like "Name", "1234 views" and "Premiered 2021-03-04" on three lines.
void YoutubeHoverHandleRoot::ShowInfo() {
    if (m_InfoText) m_InfoText->SetText(m_BloggerName + "\n" + m_ViewCountStr + " views\nPremiered " + m_PublicTime);
}

void YoutubeHoverHandleRoot::GetBloggerInfo() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    const auto record = proxy->BloggerInfoDic.find(m_YoutubeSearchItem.snippet.channelId);
    if (record == proxy->BloggerInfoDic.end() || record->second.items.empty()) return;
    const BloggerItems& channel = record->second.items.front();
    const std::string url = BloggerPicture(channel.snippet.thumbnails);
    // Asked for before the count is parsed, so a channel without a readable view count still gets
    // its picture, though its number and name are not set and the panel is not opened from here.
    m_Channel.Show(url, &m_HeadIcon);
    double views = 0;
    if (!ParseDouble(channel.statistics.viewCount, views)) return;
    if (m_NumText) m_NumText->SetText(FormatKMG(views));
    m_BloggerName = channel.snippet.title;
    ShowInfo();
    // A channel that came after the pointer left shows no panel.
    if (m_IsPointed && m_TweenHandle) m_TweenHandle->OnHover();
}

void YoutubeHoverHandleRoot::GetVideoInfo() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    const auto record = proxy->YoutubeVideoInfoDic.find(m_YoutubeSearchItem.id.videoId);
    if (record == proxy->YoutubeVideoInfoDic.end() || record->second.items.empty()) return;
    const YoutubeVideoItems& video = record->second.items.front();
    m_ViewCountStr = video.statistics.viewCount;
    // Keeps the date of a timestamp: "2021-03-04T10:00:00Z" gives "2021-03-04". Without a 'T' the
    // text, title and duration stay as they were.
    const std::size_t t = video.snippet.publishedAt.find('T');
    if (t == std::string::npos) return;
    m_PublicTime = video.snippet.publishedAt.substr(0, t);
    ShowInfo();
    if (m_TitleText) m_TitleText->SetText(video.snippet.title);
    ZVDebugger::Info("[YoutubeHoverHandleRoot] GetVideoInfo: " + video.snippet.title);
    // Skips the leading "PT" of an ISO 8601 duration such as "PT4M5S"; the size test keeps substr
    // from throwing on a shorter string.
    if (m_TimeText && video.contentDetails.duration.size() >= 2)
        m_TimeText->SetText(GetTimeFromStr(video.contentDetails.duration.substr(2)));
}

// Divides by the largest power of 1000 that the magnitude reaches, up to T. For 1234567 the loop
// passes 1000 and 1000000 and stops before 1000000000, leaving 1.234567 with unit M, which two
// decimal places round to 1.23. The magnitude only picks the unit, so a negative number keeps its
// sign.
double YoutubeHoverHandleRoot::ConvertToKMG(double data, std::string& unit, int decimalPlaces) {
    const double a = std::fabs(data);
    const char* units[] = {"", "K", "M", "G", "T"};
    int step = 0;
    double value = data;
    for (double limit = 1000.0; step < 4 && a >= limit; limit *= 1000.0) {
        ++step;
        value = data / limit;
    }
    unit = units[step];
    const double scale = std::pow(10.0, decimalPlaces);
    // The default rounding mode rounds halves to even.
    return std::nearbyint(value * scale) / scale;
}

// No trailing zeros are written: 1500 becomes "1.5K" and 1000000 becomes "1M".
std::string YoutubeHoverHandleRoot::FormatKMG(double data) {
    std::string unit;
    const double value = ConvertToKMG(data, unit, 2);
    return Shortest(value) + unit;
}

// Pads a single digit, so "5" becomes "05" while "12" stays. Text that is empty or not wholly an
// integer comes back unchanged.
std::string YoutubeHoverHandleRoot::GetFormatNum(const std::string& str) {
    int value = 0;
    const char* end = str.data() + str.size();
    const auto [stop, error] = std::from_chars(str.data(), end, value);
    if (!str.empty() && error == std::errc() && stop == end && value < 10) return "0" + str;
    return str;
}

// Expects the duration without its "PT" and always gives hours, minutes and seconds: "1H2M3S"
// becomes "01:02:03", "4M5S" becomes "00:04:05" and "1H3S" becomes "01:00:03".
std::string YoutubeHoverHandleRoot::GetTimeFromStr(const std::string& duration) {
    std::string d = duration;
    std::string hours;
    bool hasHours = false;
    if (const std::size_t h = d.find('H'); h != std::string::npos && h > 0) {
        hours = GetFormatNum(d.substr(0, h));
        hasHours = true;
        // Each part found is cut off together with its letter, so the next number starts at the
        // front of d. This relies on the order hours, minutes, seconds.
        d = d.substr(h + 1);
    }
    std::string result;
    if (const std::size_t m = d.find('M'); m != std::string::npos && m > 0) {
        const std::string minutes = GetFormatNum(d.substr(0, m));
        d = d.substr(m + 1);
        result = hasHours ? hours + ":" + minutes : "00:" + minutes;
    } else {
        result = hasHours ? hours + ":00" : "00:00";
    }
    // A duration without seconds still gets its last field: "4M" ends as "00:04:00".
    if (const std::size_t s = d.find('S'); s != std::string::npos && s > 0) return result + ":" + GetFormatNum(d.substr(0, s));
    return result + ":00";
}

}  // namespace dirudu
