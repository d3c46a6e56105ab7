/*
 * Checks the media route at two levels: the channel answer built directly from JSON at chosen
 * moments, and the shipped services queried over HTTP. The first test needs no server, because
 * country, time and base address are passed in as arguments. The other two load the shipped
 * routes, start the server and ask it through an HTTP client, once for the channel list and once
 * for the streams and icons behind it.
 */
#include "app/dirudu-services/MediaRoute.h"
#include "app/dirudu-services/ServicesServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <algorithm>
#include <string>
#include <vector>

namespace dirudu {
namespace {

// "yyyyMMddHHmmss +0000" as seconds since the epoch.
std::time_t ReadStamp(const std::string& stamp) {
    // Year counts from 1900 and month from 0, so 20261231235000 becomes 126, 11, 31, 23, 50, 0.
    // The offset at the end is not read: timegm takes the fields as UTC, whatever time zone the
    // machine is set to.
    std::tm utc{};
    utc.tm_year = std::stoi(stamp.substr(0, 4)) - 1900;
    utc.tm_mon = std::stoi(stamp.substr(4, 2)) - 1;
    utc.tm_mday = std::stoi(stamp.substr(6, 2));
    utc.tm_hour = std::stoi(stamp.substr(8, 2));
    utc.tm_min = std::stoi(stamp.substr(10, 2));
    utc.tm_sec = std::stoi(stamp.substr(12, 2));
    return timegm(&utc);
}

TEST(MediaRouteTest, EveryGuideHasItsProgrammeOnNowAcrossMidnightToo) {
    // The stream address is relative and must gain the server's base address, while the icon is
    // already absolute and must stay as it is. The second channel belongs to another country and
    // must be left out.
    const nlohmann::json channels = nlohmann::json::parse(R"([
      {"channelId":1,"channelName":"A","countries":["US"],"channelUrl":"/media/live/a/index.m3u8",
       "channelIcon":"http://elsewhere/a.png","programmes":["p1","p2","p3","p4"]},
      {"channelId":2,"channelName":"B","countries":["GB"],"programmes":["q1"]}])");
    std::tm midnight{};
    midnight.tm_year = 2026 - 1900;
    midnight.tm_mon = 11;
    midnight.tm_mday = 31;
    midnight.tm_hour = 23;
    midnight.tm_min = 50;
    // The present moment covers ordinary use. The fixed one, 23:50 UTC on the last day of 2026,
    // makes hour-long programmes run over midnight into a new day, month and year.
    for (const std::time_t now : {std::time(nullptr), timegm(&midnight)}) {
        const nlohmann::json answer =
            MediaRoute::Answer(channels, "US", std::chrono::system_clock::from_time_t(now), "http://127.0.0.1:9");
        EXPECT_TRUE(answer["success"].get<bool>());
        ASSERT_EQ(answer["data"].size(), 1u) << "only the country's channels";
        const nlohmann::json& channel = answer["data"][0];
        EXPECT_EQ(channel["channelUrl"], "http://127.0.0.1:9/media/live/a/index.m3u8");
        EXPECT_EQ(channel["channelIcon"], "http://elsewhere/a.png");
        int onNow = 0;
        std::time_t previousEnd = 0;
        for (const nlohmann::json& programme : channel["programmes"]) {
            const std::time_t start = ReadStamp(programme["startTime"]);
            const std::time_t end = ReadStamp(programme["endTime"]);
            EXPECT_EQ(end - start, 3600);
            // Zero marks the first programme, which has no predecessor to join on to.
            if (previousEnd != 0) {
                EXPECT_EQ(start, previousEnd) << "one programme after the other";
            }
            previousEnd = end;
            // The start is included and the end is not, so a moment exactly on the hour belongs to
            // the later of two adjoining programmes and is counted once.
            if (start <= now && now < end) ++onNow;
        }
        EXPECT_EQ(onNow, 1);
    }
}

TEST(MediaRouteTest, TheShippedServicesAnswerTheUsChannelsWithTheMakersHeaderOnly) {
    ServicesServer server;
    std::string error;
    ASSERT_TRUE(server.LoadRoutes(&error)) << error;
    ASSERT_TRUE(server.Start());
    httplib::Client client(server.GetBaseUrl());
    const httplib::Headers header{{ServicesServer::kHeaderName, ServicesServer::kHeaderValue}};
    const auto us = client.Get(std::string(MediaRoute::kPath) + "?countryCode=US", header);
    // The client's result is empty when no answer came, so each one is asserted before its status
    // or body is read.
    ASSERT_TRUE(us);
    EXPECT_EQ(us->status, 200);
    const nlohmann::json answer = nlohmann::json::parse(us->body);
    std::vector<std::string> names;
    for (const nlohmann::json& channel : answer["data"]) names.push_back(channel["channelName"]);
    EXPECT_NE(std::find(names.begin(), names.end(), "Bloody"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Bloody Disgusting"), names.end());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the address begins with the server's own.
    EXPECT_EQ(answer["data"][0]["channelUrl"].get<std::string>().rfind(server.GetBaseUrl(), 0), 0u);

    const auto other = client.Get(std::string(MediaRoute::kPath) + "?countryCode=ZZ", header);
    ASSERT_TRUE(other);
    // A country with no channels is still a valid question and gets an empty list; leaving the
    // country out is an error, answered with 400.
    EXPECT_TRUE(nlohmann::json::parse(other->body)["data"].empty());
    const auto none = client.Get(MediaRoute::kPath, header);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 400);
    const auto bare = client.Get(std::string(MediaRoute::kPath) + "?countryCode=US");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->status, 400) << "the maker's header is asked for";
    server.Stop();
}

TEST(MediaRouteTest, StreamsAndIconsAreServedWithoutTheHeaderAndNothingOutsideTheirFolders) {
    ServicesServer server;
    std::string error;
    ASSERT_TRUE(server.LoadRoutes(&error)) << error;
    ASSERT_TRUE(server.Start());
    httplib::Client client(server.GetBaseUrl());
    const auto playlist = client.Get("/media/live/bloody/index.m3u8");
    ASSERT_TRUE(playlist);
    ASSERT_EQ(playlist->status, 200);
    EXPECT_EQ(playlist->get_header_value("Content-Type"), "application/vnd.apple.mpegurl");
    EXPECT_NE(playlist->body.find("#EXTM3U"), std::string::npos);
    EXPECT_NE(playlist->body.find("#EXT-X-ENDLIST"), std::string::npos) << "a finished playlist the players loop";
    const auto segment = client.Get("/media/live/bloody/seg000.ts");
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->status, 200);
    EXPECT_EQ(segment->get_header_value("Content-Type"), "video/mp2t");
    EXPECT_EQ(segment->body.substr(0, 1), "G") << "an MPEG-TS packet starts with its sync byte";
    const auto icon = client.Get("/media/icons/contv.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->status, 200);
    EXPECT_EQ(icon->get_header_value("Content-Type"), "image/png");

    // Each path departs from a servable one by a detail: a step up to a parent folder, a capital
    // letter, another extension, four digits in place of three, a folder with no file, or an icon
    // with no name.
    for (const std::string path : {"/media/live/../channels.json", "/media/live/bloody/../../channels.json",
                                   "/media/live/Bloody/index.m3u8", "/media/live/bloody/source.mp4",
                                   "/media/live/bloody/seg0001.ts", "/media/live/bloody", "/media/icons/../channels.json",
                                   "/media/icons/contv.jpg", "/media/live/none/index.m3u8", "/media/icons/.png"}) {
        std::string type;
        const std::string file = MediaRoute::FileOf(path, type);
        const auto answer = client.Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
        // This path is well formed and fails only because there is no such stream, so FileOf may
        // still name a file for it. For the others FileOf itself must return nothing, which the
        // 404 alone would not show.
        if (path != "/media/live/none/index.m3u8") {
            EXPECT_EQ(file, "") << path;
        }
    }
    server.Stop();
}

}  // namespace
}  // namespace dirudu
