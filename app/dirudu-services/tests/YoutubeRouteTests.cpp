#include "app/dirudu-services/YoutubeRoute.h"
#include "app/dirudu-services/ServicesServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace dirudu {
namespace {

using nlohmann::json;

// The shipped video data under keys of the test's own; no maker's header, as the published
// service asks none.
json Get(ServicesServer& server, const std::string& target, int status) {
    httplib::Client client(server.GetBaseUrl());
    const auto answer = client.Get(target);
    EXPECT_TRUE(answer) << target;
    if (!answer) return {};
    EXPECT_EQ(answer->status, status) << target;
    return json::parse(answer->body, nullptr, false);
}

TEST(YoutubeRouteTest, EachPathTakesOnlyItsKeyAndPagesFollowTheirTokens) {
    ServicesServer server;
    std::string error;
    const std::string data = ServicesServer::DefaultFixtureFolder() + "/" + YoutubeRoute::kDataFile;
    ASSERT_TRUE(YoutubeRoute::Add(server, data, {"vk", "ck"}, error)) << error;
    ASSERT_TRUE(server.Start());
    const std::string v3 = YoutubeRoute::kPath;

    const struct {
        std::string target;
        int status;
    } refused[] = {
        {v3 + "search?part=snippet&q=moons", 400},
        {v3 + "search?key=ck&part=snippet&q=moons", 400},
        {v3 + "channels?key=vk&id=UCdirudu01", 400},
        {v3 + "search?key=vk&pageToken=forged", 400},
    };
    for (const auto& c : refused) {
        const json answer = Get(server, c.target, c.status);
        EXPECT_TRUE(answer.contains("error")) << c.target;
    }

    json page = Get(server, v3 + "search?key=vk&part=snippet&maxResults=50&q=moons&regionCode=JP", 200);
    EXPECT_EQ(page["regionCode"], "JP");
    ASSERT_FALSE(page.value("nextPageToken", "").empty());
    page = Get(server, v3 + "search?key=vk&q=moons&pageToken=" + page["nextPageToken"].get<std::string>(), 200);
    EXPECT_FALSE(page.contains("nextPageToken")) << "the last page";
    EXPECT_EQ(page["items"].size(), 2u);

    const json channels = Get(server, v3 + "channels?key=ck&id=UCdirudu02,UCnobody,UCdirudu01", 200);
    ASSERT_EQ(channels["items"].size(), 2u) << "unknown ids answer nothing";
    EXPECT_EQ(channels["items"][0]["id"], "UCdirudu02");
    EXPECT_EQ(Get(server, v3 + "commentThreads?key=vk&videoId=none", 200)["items"].size(), 0u);
    EXPECT_EQ(Get(server, v3 + "videoCategories?key=vk&regionCode=US", 200)["items"].size(), 4u);
    server.Stop();

    // Without keys nothing is answered.
    ServicesServer closed;
    ASSERT_TRUE(YoutubeRoute::Add(closed, data, {}, error)) << error;
    ASSERT_TRUE(closed.Start());
    EXPECT_TRUE(Get(closed, v3 + "videos?key=&id=dirVid0001", 400).contains("error"));
    closed.Stop();
}

}  // namespace
}  // namespace dirudu
