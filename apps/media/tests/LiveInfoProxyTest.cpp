/*
 * Checks the live-channel data service against a local server whose answers each test sets, then
 * against the shipped services, and last the reading of guide times. The main fixture seeds the
 * caches with one channel, News, and one programme. A test changes the answer with Answer or
 * Serve, sends a request, and lets Quiet run until no request is pending before it reads
 * ChannelInfoDic and ProgramInfoDic. The answer, the status and the files are shared with the
 * server's thread, so they are touched only under m_Mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <map>
#include <mutex>
#include <string>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/media/data/LiveConvert.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "framework/tests/time/TimeZoneScope.h"
#include "phone/PhoneControl.h"

namespace dirudu {
namespace {

// One channel with one programme. Later tests recognise untouched caches by the name News and by
// both counts being 1.
constexpr const char* kStartAnswer = R"({"code":200,"success":true,"msg":"ok","data":[
  {"channelId":7,"channelName":"News","channelUrl":"http://a/news.m3u8","channelIcon":"http://a/news.png",
   "programmeDate":"2026-12-31","copyrightProtection":true,
   "programmes":[{"startTime":"20261231080000 +0000","endTime":"20261231090000 +0000","title":"Morning"}]}]})";

// The data service against a live-channel service on 127.0.0.1 whose answer the test sets.
class LiveInfoProxyTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_Server.server().Get(LiveInfoProxy::LiveProgramUrl, [this](const httplib::Request&, httplib::Response& response) {
            // Handlers run on the server's own thread while the test may be setting the next
            // answer, so status and text are read together under the lock.
            std::lock_guard lock(m_Mutex);
            response.status = m_Status;
            response.set_content(m_Answer, "application/json");
        });
        m_Server.server().Get(R"(/files/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_Mutex);
            // The capture is the part after /files/, so "/files/film.xml" looks up "film.xml". A
            // name that was not served gives 404, which the failing guide request relies on.
            const auto found = m_Files.find(request.matches[1]);
            if (found == m_Files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "text/plain");
        });
        m_Server.Start();
        Start(true);
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        ASSERT_TRUE(SharedSettings::Instance());
        // Must come before the data service is created, because its constructor already sends the
        // start-up request.
        Answer(200, kStartAnswer);
        m_Proxy = std::make_unique<LiveInfoProxy>();
        Quiet();
        ASSERT_EQ(m_Proxy->GetChannelInfoCount(), 1) << "the start-up request asks for the channels of US";
    }
    void TearDown() override {
        // The data service goes first, while the server it talks to is still running.
        m_Proxy.reset();
        m_Server.Stop();
        SettingsFixture::TearDown();
    }
    void Answer(int status, std::string text) {
        std::lock_guard lock(m_Mutex);
        m_Status = status;
        m_Answer = std::move(text);
    }
    void Serve(const std::string& name, std::string text) {
        std::lock_guard lock(m_Mutex);
        m_Files[name] = std::move(text);
    }
    // Lines of the SDK logger's error level, which it writes as "[Error]" + the text.
    int Errors(const std::string& start) { return Log().CountStartingWith(engine::LogType::Error, "[Error]" + start); }
    void Quiet() { ASSERT_TRUE(RunUntil([&] { return m_Proxy->PendingRequestCount() == 0; }, 2000)); }
    // Asks for the channels with a counting callback and waits for the answer.
    int AskChannels() {
        // The callback refers to this local, so the request has to finish before the function
        // returns; Quiet waits for that.
        int calls = 0;
        m_Proxy->LivePrograms("US", [&calls] { ++calls; });
        Quiet();
        return calls;
    }

    httptest::TestServer m_Server;
    std::mutex m_Mutex;
    int m_Status = 200;
    std::string m_Answer;
    std::map<std::string, std::string> m_Files;
    std::unique_ptr<LiveInfoProxy> m_Proxy;
};

// One answer of the channel service and what it should cause. A null errorStart means that the
// handler must log no error line.
struct AnswerCase {
    const char* name;
    int status;
    const char* text;
    bool callback;
    const char* errorStart;  // the handler's error line, or none
};

TEST_F(LiveInfoProxyTest, AnAnswerThatIsNotAFreshChannelListKeepsTheCachesAndOnlyAGoodOneCallsBack) {
    // Two cases need a closer look. "no data" is a successful answer without a list: it calls back
    // and logs nothing, yet the caches stay. "success false" carries a complete channel named
    // Other, so the caches staying as they are shows that the flag refuses it and not a missing
    // field.
    const AnswerCase cases[] = {
        {"server error", 500, "{}", false, "[OnResult_LiveProgramJson] Request Json failed!"},
        {"empty body", 200, "", false, "[OnResult_LiveProgramJson] Request Json failed!"},
        {"no data", 200, R"({"code":200,"success":true})", true, nullptr},
        {"success false", 200,
         R"({"success":false,"data":[{"channelName":"Other","channelUrl":"http://a/o.m3u8"}]})", false,
         "[OnResult_LiveProgramJson] DeserializeJson failed!"},
        {"not json", 200, "<html>", false, "[OnResult_LiveProgramJson] DeserializeJson failed! Error: "},
        {"wrong shape", 200, R"({"success":true,"data":[{"channelName":5}]})", false,
         "[OnResult_LiveProgramJson] DeserializeJson failed! Error: "},
    };
    for (const AnswerCase& answer : cases) {
        SCOPED_TRACE(answer.name);
        // Without this the error lines of earlier cases would add up and the count of 1 would
        // fail.
        Log().Clear();
        Answer(answer.status, answer.text);
        EXPECT_EQ(AskChannels(), answer.callback ? 1 : 0);
        ASSERT_EQ(m_Proxy->GetChannelInfoCount(), 1);
        EXPECT_TRUE(m_Proxy->ChannelInfoDic.Contains("News"));
        ASSERT_EQ(m_Proxy->GetProgramInfoCount(), 1);
        // Still one programme: a refused answer neither empties the guide nor adds to it.
        EXPECT_EQ(m_Proxy->ProgramInfoDic.Find("News")->ProgramInfoItems.size(), 1u);
        if (answer.errorStart)
            EXPECT_EQ(Errors(answer.errorStart), 1);
        else
            EXPECT_EQ(Errors("[OnResult_LiveProgramJson]"), 0);
    }
}

TEST_F(LiveInfoProxyTest, ANewListReplacesTheChannelsAndTheFirstChannelOfANameWinsWhileAGuideMayComeLater) {
    // The service's name Bloody is stored as Bloody Disgusting, so the first two entries meet
    // under one name and the first one wins, with id 1 and the address b1. The two Sport entries
    // also meet: the first gives the address and an empty id, but its programmes are null, so the
    // guide comes from the second.
    Answer(200, R"({"success":true,"data":[
      {"channelId":1,"channelName":"Bloody","channelUrl":"http://a/b1.m3u8","channelIcon":"i1",
       "programmes":[{"startTime":"s1","endTime":"e1","title":"First"}]},
      {"channelId":2,"channelName":"Bloody Disgusting","channelUrl":"http://a/b2.m3u8",
       "programmes":[{"startTime":"s2","endTime":"e2","title":"Second"}]},
      {"channelName":"Sport","channelUrl":"http://a/s1.m3u8","programmes":null},
      {"channelId":9,"channelName":"Sport","channelUrl":"http://a/s2.m3u8",
       "programmes":[{"startTime":"s3","endTime":"e3","title":"Match"},{"startTime":"s4","endTime":"e4","title":"Replay"}]}]})");
    EXPECT_EQ(AskChannels(), 1);

    ASSERT_EQ(m_Proxy->GetChannelInfoCount(), 2) << "the start-up channel is gone";
    auto it = m_Proxy->ChannelInfoDic.begin();
    EXPECT_EQ(it->first, "Bloody Disgusting");
    EXPECT_EQ(it->second.Channel_Name, "Bloody Disgusting");
    EXPECT_EQ(it->second.Channel_Id, "1");
    EXPECT_EQ(it->second.Hls, "http://a/b1.m3u8");
    EXPECT_EQ(it->second.Channel_IconUrl, "i1");
    ++it;
    EXPECT_EQ(it->first, "Sport");
    EXPECT_EQ(it->second.Channel_Id, "") << "the first Sport had no number";
    EXPECT_EQ(it->second.Hls, "http://a/s1.m3u8");

    const ProgramInfo* bloody = m_Proxy->ProgramInfoDic.Find("Bloody Disgusting");
    ASSERT_TRUE(bloody);
    ASSERT_EQ(bloody->ProgramInfoItems.size(), 1u);
    // The guide follows the same rule as the channel: "Second" from the later entry of that name
    // is neither added nor put in its place.
    EXPECT_EQ(bloody->ProgramInfoItems[0], (ProgramInfoItem{"s1", "e1", "First"}));
    const ProgramInfo* sport = m_Proxy->ProgramInfoDic.Find("Sport");
    ASSERT_TRUE(sport) << "the later Sport brings the guide";
    ASSERT_EQ(sport->ProgramInfoItems.size(), 2u);
    EXPECT_EQ(sport->ProgramInfoItems[1], (ProgramInfoItem{"s4", "e4", "Replay"}));

    // The result tells whether the channel has a guide, not whether something was removed. An
    // absent programme of Sport gives true, while News, which the new list dropped, gives false.
    EXPECT_TRUE(m_Proxy->DeleteTimeOutProgramItem("Sport", {"s3", "e3", "Match"}));
    // Read through the pointer taken before the deletion: removing a programme changes the guide
    // in place.
    EXPECT_EQ(sport->ProgramInfoItems.size(), 1u);
    EXPECT_TRUE(m_Proxy->DeleteTimeOutProgramItem("Sport", {"x", "y", "absent"}));
    EXPECT_FALSE(m_Proxy->DeleteTimeOutProgramItem("News", {"s3", "e3", "Match"}));
}

// The start-up requests ask for the country each time they run: the main view runs them again
// while it waits for the category names.
TEST_F(LiveInfoProxyTest, TheStartUpRequestsAskForTheCountryEachTimeTheyRun) {
    const std::string checkIp = std::string("/v1/checkip");
    // The first pass counts the requests that the constructor sent in SetUp; the second counts
    // those of the InitTVCategoryNameDic call at the end of the first pass. Each of the three
    // addresses must therefore have exactly as many hits as the pass number.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(m_Server.Hits(checkIp), run);
        EXPECT_EQ(m_Server.Hits(LiveInfoProxy::ClassificationUrl), run);
        EXPECT_EQ(m_Server.Hits(LiveInfoProxy::LiveProgramUrl), run);
        m_Proxy->InitTVCategoryNameDic();
        Quiet();
    }
}

TEST_F(LiveInfoProxyTest, ALaterRequestOfTheSameKindTakesTheCallbackSlot) {
    int first = 0, second = 0;
    m_Proxy->LivePrograms("US", [&first] { ++first; });
    // No frame runs between the two calls, so the second callback has replaced the first before an
    // answer is handled. Both requests are still sent, and each answer raises the second callback.
    m_Proxy->LivePrograms("US", [&second] { ++second; });
    Quiet();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2) << "both answers raise what the slot holds";
    // One request from the start-up and two from this test.
    EXPECT_EQ(m_Server.Hits(LiveInfoProxy::LiveProgramUrl), 3);
}

TEST_F(LiveInfoProxyTest, TheXmltvPathFetchesEachListedGuideIntoItsChannelName) {
    // The list names the guide's address, and the guide is served from the same server, so one
    // RequestJson leads to a second request. The new list also replaces News, which leaves one
    // channel.
    Serve("channels.json", R"({"channelInfos":[{"Channel_Name":"Film","Channel_Id":"4","Hls":"http://a/f.m3u8",
      "Program_ListUrl":")" + m_Server.Url("/files/film.xml") + R"("}]})");
    Serve("film.xml", R"(<?xml version="1.0"?><tv><channel id="f"><display-name>Film</display-name></channel>
      <programme start="20261231080000 +0000" stop="20261231100000 +0000"><title>Classic</title></programme>
      <programme start="20261231100000 +0000" stop="20261231120000 +0000"><title>Western</title></programme></tv>)");
    int xmlCalls = 0;
    m_Proxy->SetXmlAction([&xmlCalls] { ++xmlCalls; });
    m_Proxy->RequestJson(m_Server.Url("/files/channels.json"));
    // Covers the guide request too, which is only sent once the list has been read.
    Quiet();
    ASSERT_EQ(m_Proxy->GetChannelInfoCount(), 1);
    EXPECT_EQ(m_Proxy->ChannelInfoDic.Find("Film")->Channel_Id, "4");
    const ProgramInfo* film = m_Proxy->ProgramInfoDic.Find("Film");
    ASSERT_TRUE(film);
    ASSERT_EQ(film->ProgramInfoItems.size(), 2u);
    EXPECT_EQ(film->ProgramInfoItems[1], (ProgramInfoItem{"20261231100000 +0000", "20261231120000 +0000", "Western"}));
    // Raised once for the one guide that was read. The failed request further down must leave it
    // at 1.
    EXPECT_EQ(xmlCalls, 1);

    Log().Clear();
    m_Proxy->RequestXml(m_Server.Url("/files/missing.xml"));
    Quiet();
    EXPECT_EQ(Errors("[LiveInfoProxy] Request Xml failed!"), 1);
    EXPECT_EQ(xmlCalls, 1);
}

TEST_F(LiveInfoProxyTest, AnXmltvDocumentWithoutAChannelNameOrWithBrokenProgrammesIsRefused) {
    const std::size_t guides = m_Proxy->ProgramInfoDic.size();
    // The channel has no display-name, so there is no name to keep the guide under. The programme
    // itself is complete, yet nothing may be stored.
    EXPECT_FALSE(m_Proxy->DeserializeXml(R"(<tv><channel id="x"/><programme start="1" stop="2"><title>t</title></programme></tv>)"));
    EXPECT_EQ(m_Proxy->ProgramInfoDic.size(), guides);
    EXPECT_EQ(Errors("DeserializeXml failed! Error: "), 1);
    EXPECT_FALSE(m_Proxy->DeserializeXml(""));
    EXPECT_EQ(Errors("DeserializeXml failed! Result string is null or empty!"), 1);
    EXPECT_FALSE(m_Proxy->DeserializeXml("<tv><channel>"));

    // The second programme lacks its title: the first one stays.
    EXPECT_FALSE(m_Proxy->DeserializeXml(R"(<tv><channel><display-name>News</display-name></channel>
      <programme start="a" stop="b"><title>Late</title></programme><programme start="c" stop="d"/></tv>)"));
    // False does not mean that nothing changed. Programmes are added as they are read, so "Late"
    // stays although the one after it broke off the reading. News had "Morning" from the start-up,
    // which puts "Late" at index 1.
    const ProgramInfo* news = m_Proxy->ProgramInfoDic.Find("News");
    ASSERT_EQ(news->ProgramInfoItems.size(), 2u) << "appended to the guide it already had";
    EXPECT_EQ(news->ProgramInfoItems[1].ProgramName, "Late");
}

TEST_F(LiveInfoProxyTest, AGuideFileUnderAGivenNameSkipsProgrammesThatHaveEnded) {
    // With local time equal to UTC, the result does not depend on the zone of the machine.
    TimeZoneScope zone("UTC0");
    const DateTime now = DateTime::UtcNow();
    // Writes the guide's own form, for example "20261231080000 +0000".
    auto stamp = [](const DateTime& time) { return time.ToString("yyyyMMddHHmmss") + " +0000"; };
    // Ended a day ago at a later hour of the day: an hours-only test would keep it.
    const std::string endedStart = stamp(now.AddDays(-1).AddHours(1)), endedStop = stamp(now.AddDays(-1).AddHours(2));
    // Half an hour on either side keeps this programme on air however slowly the test runs.
    const std::string onStart = stamp(now.AddMinutes(-30)), onStop = stamp(now.AddMinutes(30));
    const std::filesystem::path file = m_Folder / "guide.xml";
    WriteFile(file, "<tv><programme start=\"" + endedStart + "\" stop=\"" + endedStop + "\"><title>Old</title></programme>"
                    "<programme start=\"" + onStart + "\" stop=\"" + onStop + "\"><title>Now</title></programme></tv>");
    // This form takes a file path and the channel's name. The document has no channel element, so
    // the guide can only be stored under the name given here.
    ASSERT_TRUE(m_Proxy->DeserializeXml(file.string(), "Kids"));
    const ProgramInfo* kids = m_Proxy->ProgramInfoDic.Find("Kids");
    ASSERT_TRUE(kids);
    ASSERT_EQ(kids->ProgramInfoItems.size(), 1u);
    EXPECT_EQ(kids->ProgramInfoItems[0].ProgramName, "Now");
}

TEST_F(LiveInfoProxyTest, TheStreamAddressCarriesTheTargetingQueryBuiltOnce) {
    const std::string device = engine::SystemInfo::deviceUniqueIdentifier();
    // Put together at run time because the application's identifier and the device's differ from
    // one machine to another.
    const std::string expected = "http://a/live.m3u8?app_bundle=zelvo.google.play&app_name=" +
                                 engine::Application::identifier() +
                                 "&app_store_url=REPLACE_ME&url=REPLACE_ME&us_privacy=REPLACE_ME&dnt=REPLACE_ME&did=" +
                                 (device.empty() ? std::string("REPLACE_ME") : device);
    ChannelInfo channel;
    // An empty address gives an empty result that is not kept; otherwise the address set on the
    // next line would have no effect.
    EXPECT_EQ(channel.GetHls(), "");
    channel.Hls = "http://a/live.m3u8";
    EXPECT_EQ(channel.GetHls(), expected);
    channel.Hls = "http://a/other.m3u8";
    // GetHls builds its text once and returns the same one afterwards, so a changed Hls needs a
    // new ChannelInfo to be seen.
    EXPECT_EQ(channel.GetHls(), expected) << "kept after the address changes";

    ChannelInfo queried;
    // An address that already has a query is returned as it is, with no targeting fields added.
    queried.Hls = "http://a/live.m3u8?token=1";
    EXPECT_EQ(queried.GetHls(), "http://a/live.m3u8?token=1");
}

// The data service against the shipped loopback services.
class LiveInfoProxyServicesTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        std::string error;
        // The loader's own message is passed on, so a failure here names its cause.
        ASSERT_TRUE(m_Services.LoadRoutes(&error)) << error;
        ASSERT_TRUE(m_Services.Start());
        Start(true);
        Phone().Control().SetCompanionSetting("Domain", m_Services.GetBaseUrl());
        ASSERT_TRUE(SharedSettings::Instance());
    }
    void TearDown() override {
        m_Services.Stop();
        SettingsFixture::TearDown();
    }
    ServicesServer m_Services;
};

TEST_F(LiveInfoProxyServicesTest, TheStartUpRequestFetchesTheUsChannelsWithAProgrammeOnNow) {
    // The service is a local of the test, so it is gone before TearDown stops the server.
    LiveInfoProxy proxy;
    ASSERT_TRUE(RunUntil([&] { return proxy.PendingRequestCount() == 0; }, 2000));
    ChannelInfo* bloody = proxy.ChannelInfoDic.Find("Bloody Disgusting");
    ASSERT_TRUE(bloody);
    EXPECT_EQ(bloody->Channel_Id, "101") << "the channel named Bloody comes first and wins";
    EXPECT_EQ(proxy.GetChannelInfoDic().size(), static_cast<std::size_t>(proxy.GetChannelInfoCount()));
    // rfind with position 0 looks only at the start, so this is a prefix test. The rest of the
    // query depends on the machine and is left out.
    EXPECT_EQ(bloody->GetHls().rfind(m_Services.GetBaseUrl() + "/media/live/bloody/index.m3u8?app_bundle=", 0), 0u);
    const ProgramInfo* guide = proxy.ProgramInfoDic.Find("Bloody Disgusting");
    ASSERT_TRUE(guide);
    int onNow = 0;
    // A programme is on when its start lies before now and its end does not. Exactly one match
    // means that the guide has neither a gap nor an overlap at this moment.
    for (const ProgramInfoItem& item : guide->ProgramInfoItems)
        if (!LiveConvert::IsBeforeNow(item.ProgramEndTime) && LiveConvert::IsBeforeNow(item.ProgramStartTime)) ++onNow;
    EXPECT_EQ(onNow, 1);
}

TEST(LiveConvertTest, GuideTimesAreReadAsUtcDigitsOrAsWrittenIsoText) {
    // The sign in such a zone text is turned round: -1 means that local time is ahead of UTC by
    // one hour.
    TimeZoneScope zone("XXX-1");  // one hour east of UTC
    // The digits 08:30 are taken as UTC and become 09:30 local time. Had the +0500 been applied,
    // the result would be 04:30.
    const DateTime digits = LiveConvert::ToDateTime("20230105083000 +0500");
    EXPECT_EQ(digits.ToString("yyyy-MM-dd HH:mm:ss"), "2023-01-05 09:30:00") << "the suffix is ignored";
    // ISO text without a zone is kept as written, while the same text with a Z is UTC and moves on
    // by the one hour.
    EXPECT_EQ(LiveConvert::ToDateTime("2023-01-05T08:30:00").ToString("yyyy-MM-dd HH:mm:ss"), "2023-01-05 08:30:00");
    EXPECT_EQ(LiveConvert::ToDateTime("2023-01-05T08:30:00Z").ToString("yyyy-MM-dd HH:mm:ss"), "2023-01-05 09:30:00");
    // Nine hours behind the digits, which carries 08:30 across midnight to 23:30 on the day
    // before.
    EXPECT_EQ(LiveConvert::ToUSDateTime("20230105083000").ToString("yyyy-MM-dd HH:mm:ss"), "2023-01-04 23:30:00");
    // Each text breaks one rule: digits that stop at the hour, a letter in the last place, ISO
    // text whose time is a word, and a month of 13. Reading must throw and not return a made-up
    // time.
    for (const char* bad : {"2023010508", "2023010508300x", "2023-01-05Tnoon", "20231305083000"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(LiveConvert::ToDateTime(bad));
    }
}

}  // namespace
}  // namespace dirudu
