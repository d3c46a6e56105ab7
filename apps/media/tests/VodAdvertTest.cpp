/*
 * Checks how advert cue times are derived, how LiveInfoProxy reads VAST answers, and what its bid
 * request sends and hands on. The parsing tests pass text straight to the proxy. The fixture
 * serves an answer from a local HTTP server instead: RequestAdXml sends the bid there, the handler
 * keeps its query parameters under m_Mutex, and the parsed addresses are then read from
 * AdvertAdUrls. The exchange address is a shared setting, so SetUp replaces it and TearDown puts
 * it back. The last test covers NetworkUtils alone.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dirudu-services/AdvertRoute.h"
#include "apps/media/data/AdvertRecords.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/AppSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "sdk/extensions/streaming/NetworkUtils.h"

namespace dirudu {
namespace {

// An Ad of a VAST answer with its media file, or without the path to one.
std::string AdXml(const std::string& id, const std::string& media) {
    const std::string files = media.empty() ? "" : "<MediaFiles><MediaFile>" + media + "</MediaFile></MediaFiles>";
    return "<Ad id=\"" + id + "\"><InLine><AdSystem>x</AdSystem><Creatives><Creative><Linear>" + files +
           "</Linear></Creative></Creatives></InLine></Ad>";
}

TEST(AdvertInfoTest, AnAdvertLoadsAMinuteBeforeItsCuePointAndFromTheStartWithinTheFirstMinute) {
    // The load time is the cue less 60, held at zero: 61 gives 1 and 300 gives 240, while 45 would
    // give -15 and must give 0. The entry at 60 pins the border.
    const std::pair<int, int> cases[] = {{0, 0}, {45, 0}, {60, 0}, {61, 1}, {300, 240}};
    for (const auto& [time, preload] : cases) {
        const AdvertInfo info = AdvertInfo::At("film", time);
        EXPECT_EQ(info.PreTimePoint, preload) << time;
        EXPECT_EQ(info.TimePoint, time);
        EXPECT_FALSE(info.IsPreLoading || info.IsAdPlaying);
    }
}

TEST(VastTest, TheFirstMediaFileOfEachAdIsReadAndAnyFaultFailsTheAnswer) {
    struct Case {
        const char* name;
        std::string xml;
        bool ok;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"three ads", "<VAST>" + AdXml("a", "http://x/a.m3u8") + AdXml("b", "http://x/b.m3u8") + AdXml("c", "http://x/c.m3u8") + "</VAST>", true,
         {"http://x/a.m3u8", "http://x/b.m3u8", "http://x/c.m3u8"}},
        // The entries before the fault stay.
        {"the second without media files", "<VAST>" + AdXml("a", "http://x/a.m3u8") + AdXml("b", "") + AdXml("c", "http://x/c.m3u8") + "</VAST>",
         false, {"http://x/a.m3u8"}},
        {"no ad", "<VAST version=\"3.0\"/>", true, {}},
        {"another root", "<VMAP>" + AdXml("a", "http://x/a.m3u8") + "</VMAP>", false, {}},
        {"not xml", "{\"ads\":[]}", false, {}},
    };
    for (const Case& c : cases) {
        LiveInfoProxy proxy;
        // The leftover entry shows that a readable answer replaces the list: for the answer with
        // no ad the list has to end empty, not with the old address.
        proxy.AdvertAdUrls = {AdUrl{"old", "http://old"}};
        EXPECT_EQ(proxy.AnalysisJson(c.xml), c.ok) << c.name;
        std::vector<std::string> urls;
        for (const AdUrl& ad : proxy.AdvertAdUrls) urls.push_back(ad.adUrl);
        if (c.ok || !c.urls.empty()) {
            EXPECT_EQ(urls, c.urls) << c.name;
        }
        // InitXml is expected to return true even for the text that is not XML, so its result is
        // no verdict on the answer.
        EXPECT_TRUE(proxy.InitXml(c.xml)) << c.name;
    }
}

TEST(VastTest, AnEntityTheDocumentDeclaresIsNeverExpanded) {
    const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE VAST [<!ENTITY secret SYSTEM \"file:///etc/passwd\"><!ENTITY word \"expanded\">]>"
                            "<VAST>" + AdXml("a", "http://x/&word;&secret;") + "</VAST>";
    LiveInfoProxy proxy;
    proxy.AnalysisJson(xml);
    for (const AdUrl& ad : proxy.AdvertAdUrls) {
        EXPECT_EQ(ad.adUrl.find("expanded"), std::string::npos);
        EXPECT_EQ(ad.adUrl.find("root:"), std::string::npos);
    }
}

TEST(VastTest, TheWholeDocumentReadsIntoRecordsAndAMissingRequiredElementThrows) {
    LiveInfoProxy proxy;
    const VAST vast = proxy.ResultVAST(AdvertRoute::Answer(3, "http://127.0.0.1:1"));
    EXPECT_EQ(vast.version, "3.0");
    ASSERT_EQ(vast.ins.size(), 3u);
    const Ad& second = vast.ins[1];
    EXPECT_EQ(second.id, "ad-2");
    EXPECT_EQ(second.ins.AdTitle, "bolt");
    EXPECT_FALSE(second.ins.Description) << "missing, not empty";
    ASSERT_EQ(second.ins.creatives.creatives.size(), 1u);
    const std::optional<Linear>& linear = second.ins.creatives.creatives[0].linear;
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->Duration, "00:00:12");
    ASSERT_EQ(linear->mediaFiles.mediaFiles.size(), 1u);
    EXPECT_EQ(linear->mediaFiles.mediaFiles[0].typeStr, "application/vnd.apple.mpegurl");
    EXPECT_EQ(linear->mediaFiles.mediaFiles[0].url, "http://127.0.0.1:1/media/adverts/bolt/index.m3u8");
    // AnalysisJson accepts ads of this shape in the table above. ResultVAST fills whole records
    // and is the stricter reader, so the two cannot stand in for each other.
    EXPECT_THROW(proxy.ResultVAST("<VAST>" + AdXml("a", "http://x/a.m3u8") + "</VAST>"), std::runtime_error) << "no Duration";
}

// The exchange on 127.0.0.1: it records what the bid asked and answers the document set.
class AdvertExchangeTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The handler runs on a server thread while the test reads m_Params, hence the lock here
        // and in Param. It is registered before Start so that no request can come ahead of it.
        m_Server.server().Get(AdvertRoute::kPath, [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_Mutex);
            m_Params = request.params;
            response.set_content(m_Answer, "application/xml");
        });
        m_Server.Start();
        Start(true);
        CallbackUtil::Init();
        m_Exchange = AppSettings::AdExchangeUrl();
        AppSettings::AdExchangeUrl() = m_Server.Url(AdvertRoute::kPath);
    }
    void TearDown() override {
        AppSettings::AdExchangeUrl() = m_Exchange;
        // m_Server is the first member and so is destroyed after the mutex, parameters and answer
        // that its handler reaches through this. Stopping it here ends the handler's work while
        // they still exist.
        m_Server.Stop();
        SettingsFixture::TearDown();
    }
    // Returns all values sent under the name, because the count matters too: a missing parameter
    // gives an empty list and a repeated one gives two entries.
    std::vector<std::string> Param(const std::string& name) {
        std::lock_guard lock(m_Mutex);
        std::vector<std::string> values;
        const auto range = m_Params.equal_range(name);
        for (auto it = range.first; it != range.second; ++it) values.push_back(it->second);
        return values;
    }

    httptest::TestServer m_Server;
    std::mutex m_Mutex;
    std::multimap<std::string, std::string> m_Params;
    std::string m_Answer = AdvertRoute::Answer(3, "http://127.0.0.1:1");
    std::string m_Exchange;
};

TEST_F(AdvertExchangeTest, TheBidCarriesTheFilmAsOneValueEachAndTheAnswersAddressesReachTheCallback) {
    LiveInfoProxy proxy;
    int raised = 0;
    // Sent unencoded, the '&' would end content_title after "Comet " and start another parameter,
    // so the title comes back whole only if it was encoded.
    proxy.RequestAdXml(LiveInfoProxy::CreateVodUrl("", "Comet & Co. = fun?"), [&] { ++raised; });
    ASSERT_TRUE(RunUntil([&] { return raised == 1; }));
    EXPECT_EQ(Param("content_title"), (std::vector<std::string>{"Comet & Co. = fun?"}));
    EXPECT_EQ(Param("content_genre"), (std::vector<std::string>{""})) << "a film without genres";
    EXPECT_EQ(Param("format"), (std::vector<std::string>{"vast"}));
    EXPECT_EQ(Param("slot_count"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Param("site_id"), (std::vector<std::string>{"838"}));
    EXPECT_EQ(Param("id"), (std::vector<std::string>{"ai.zelvo.dirudu.universal"}));
    EXPECT_EQ(Param("app_store_url"), (std::vector<std::string>{AppSettings::AppStorePageUrl()}));
    EXPECT_EQ(Param("ip"), (std::vector<std::string>{NetworkUtils::GetLocalIPv4().value_or("")}));
    ASSERT_EQ(proxy.AdvertAdUrls.size(), 3u);
    EXPECT_EQ(proxy.AdvertAdUrls[0].id, "ad-1");
    EXPECT_EQ(proxy.AdvertAdUrls[2].adUrl, "http://127.0.0.1:1/media/adverts/spring/index.m3u8");
}

TEST_F(AdvertExchangeTest, AnAnswerThatCannotBeReadRaisesNothing) {
    {
        std::lock_guard lock(m_Mutex);
        // The first ad is readable and the second has no media file, so reading fails with one
        // entry kept. That entry stays in AdvertAdUrls although no callback is raised.
        m_Answer = "<VAST>" + AdXml("a", "http://x/a.m3u8") + AdXml("b", "") + "</VAST>";
    }
    LiveInfoProxy proxy;
    int raised = 0;
    proxy.RequestAdXml(LiveInfoProxy::CreateVodUrl("Comedy", "x"), [&] { ++raised; });
    // No callback is expected, so the wait is on the pending count. Settle then leaves room for a
    // callback that would come late.
    ASSERT_TRUE(RunUntil([&] { return proxy.PendingRequestCount() == 0; }));
    Settle();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(proxy.AdvertAdUrls.size(), 1u);
}

TEST(NetworkUtilsTest, TheLocalAddressIsDottedIPv4AndTextRoundTripsThroughBytes) {
    if (const std::optional<std::string> address = NetworkUtils::GetLocalIPv4()) {
        int dots = 0;
        for (const char c : *address) {
            dots += c == '.' ? 1 : 0;
            EXPECT_TRUE(c == '.' || (c >= '0' && c <= '9')) << *address;
        }
        EXPECT_EQ(dots, 3) << *address;
    }
    // The accented letters take more than one byte each in UTF-8, so a conversion that drops or
    // widens bytes would change the text.
    EXPECT_EQ(NetworkUtils::Byte2String(NetworkUtils::String2Byte("Ünïcode")), "Ünïcode");
}

}  // namespace
}  // namespace dirudu
