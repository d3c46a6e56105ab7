/*
 * Runs the video data route on servers of its own and checks keys, paging, lookups by id and the
 * addresses in the answers. YoutubeRoute::Add puts the data file and a pair of keys on a server
 * before Start. In these tests "ck" opens the channels path and "vk" the other paths that are
 * asked. The second test also loads the shipped routes and follows addresses from the JSON to the
 * picture, then fetches the player page and its clip.
 */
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
    // Null has no members, so a caller's contains check fails in the ordinary way after a lost
    // connection.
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
    // Asserted because the next request reads the token as a string, which throws when it is
    // missing.
    ASSERT_FALSE(page.value("nextPageToken", "").empty());
    // The token is copied into the target before the answer replaces page. This request leaves out
    // maxResults and still gets the last two items.
    page = Get(server, v3 + "search?key=vk&q=moons&pageToken=" + page["nextPageToken"].get<std::string>(), 200);
    EXPECT_FALSE(page.contains("nextPageToken")) << "the last page";
    EXPECT_EQ(page["items"].size(), 2u);

    const json channels = Get(server, v3 + "channels?key=ck&id=UCdirudu02,UCnobody,UCdirudu01", 200);
    // Three ids are asked and two are known; the first item below shows that the order of the
    // request is kept.
    ASSERT_EQ(channels["items"].size(), 2u) << "unknown ids answer nothing";
    EXPECT_EQ(channels["items"][0]["id"], "UCdirudu02");
    // A video without comments, known or not, is an empty list with status 200 and no error.
    EXPECT_EQ(Get(server, v3 + "commentThreads?key=vk&videoId=none", 200)["items"].size(), 0u);
    EXPECT_EQ(Get(server, v3 + "videoCategories?key=vk&regionCode=US", 200)["items"].size(), 4u);
    server.Stop();

    // Without keys nothing is answered.
    ServicesServer closed;
    // Add succeeds without keys too, so their absence shows in the answer to a request and not as
    // a failed setup.
    ASSERT_TRUE(YoutubeRoute::Add(closed, data, {}, error)) << error;
    ASSERT_TRUE(closed.Start());
    EXPECT_TRUE(Get(closed, v3 + "videos?key=&id=dirVid0001", 400).contains("error"));
    closed.Stop();
}

}  // namespace
}  // namespace dirudu

namespace dirudu {
namespace {

// The fixture's pictures and player page are the services' own, and the page plays the clip the
// build made.
TEST(YoutubeRouteTest, AddressesAreTheServicesOwnAndTheEmbedPagePlaysTheClip) {
    ServicesServer server;
    ASSERT_TRUE(server.LoadRoutes());
    std::string error;
    ASSERT_TRUE(YoutubeRoute::Add(server, ServicesServer::DefaultFixtureFolder() + "/" + YoutubeRoute::kDataFile, {"vk", "ck"}, error))
        << error;
    ASSERT_TRUE(server.Start());
    const std::string base = server.GetBaseUrl();
    const json videos = Get(server, std::string(YoutubeRoute::kPath) + "videos?key=vk&id=dirVid0001", 200);
    // Asserted because the const index below does not check its range.
    ASSERT_EQ(videos["items"].size(), 1u);
    const json& video = videos["items"][0];
    const std::string picture = video["snippet"]["thumbnails"]["medium"]["url"];
    EXPECT_TRUE(picture.starts_with(base + "/media/")) << picture;
    const std::string host = base.substr(base.find("//"));
    EXPECT_NE(video["player"]["embedHtml"].get<std::string>().find("src=\"" + host + "/embed/dirVid0001\""), std::string::npos);
    const json channels = Get(server, std::string(YoutubeRoute::kPath) + "channels?key=ck&id=UCdirudu01", 200);
    EXPECT_TRUE(channels["items"][0]["snippet"]["thumbnails"]["medium"]["url"].get<std::string>().starts_with(base + "/media/"));

    httplib::Client client(base);
    // The address begins with base, as checked above, so the rest of it is the path the client
    // wants.
    const auto pictureAnswer = client.Get(picture.substr(base.size()));
    ASSERT_TRUE(pictureAnswer);
    EXPECT_EQ(pictureAnswer->status, 200) << "the picture is served";

    const auto page = client.Get("/embed/dirVid0001?enablejsapi=1&autoplay=1");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    // The title is compared as it stands in the JSON, so this video's title must hold no character
    // that escaping changes.
    EXPECT_NE(page->body.find("<title>" + video["snippet"]["title"].get<std::string>() + "</title>"), std::string::npos);
    EXPECT_NE(page->body.find(std::string("src=\"") + YoutubeRoute::kClipAddress + "\" autoplay"), std::string::npos);
    EXPECT_EQ(YoutubeRoute::EmbedPage("<b>&\"x\"</b>").find("<b>"), std::string::npos) << "the title is escaped";
    // An unknown id, an empty one, and one whose %2F decodes to a slash, which must not lead to
    // another path.
    for (const char* unknown : {"/embed/nobody", "/embed/", "/embed/..%2Fvideos"}) {
        const auto missing = client.Get(unknown);
        ASSERT_TRUE(missing) << unknown;
        EXPECT_EQ(missing->status, 404) << unknown;
    }

    const auto clip = client.Get(YoutubeRoute::kClipAddress);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->status, 200);
    EXPECT_EQ(clip->get_header_value("Content-Type"), "video/webm");
    // The size is asserted before the content, so an empty or cut-off clip is reported as such.
    ASSERT_GT(clip->body.size(), 1000u);
    EXPECT_EQ(clip->body.substr(0, 4), std::string("\x1A\x45\xDF\xA3", 4)) << "a WebM (EBML) file";
    // WebM stores the codec's name as plain text in the track header, so a search of the bytes
    // finds it without a parser.
    EXPECT_NE(clip->body.find("V_VP9"), std::string::npos) << "VP9 inside";
    server.Stop();
}

}  // namespace
}  // namespace dirudu
