/*
 * Starts a server with its default routes, asks the advert endpoint for bids of different sizes
 * and then fetches clip playlists from the media endpoint.
 */
#include "app/dirudu-services/AdvertRoute.h"
#include "app/dirudu-services/MediaRoute.h"
#include "app/dirudu-services/ServicesServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

namespace dirudu {
namespace {

// The search resumes one character after a match, so overlapping matches count: "aa" occurs twice
// in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The exchange's bid, asked without the maker's header, and its clips.
TEST(AdvertRouteTest, TheBidAnswersOneAdPerSlotWhoseClipsTheServicesServe) {
    ServicesServer server;
    std::string error;
    ASSERT_TRUE(server.LoadRoutes(&error)) << error;
    ASSERT_TRUE(server.Start());
    httplib::Client client(server.GetBaseUrl());
    // Without a count three ads come back, 2 gives two, 9 is held to three, and a count that is
    // not a number falls back to three.
    const std::pair<const char*, std::size_t> cases[] = {{"", 3}, {"&slot_count=2", 2}, {"&slot_count=9", 3}, {"&slot_count=x", 3}};
    for (const auto& [query, ads] : cases) {
        const auto answer = client.Get(std::string(AdvertRoute::kPath) + "?format=vast" + query);
        ASSERT_TRUE(answer) << query;
        EXPECT_EQ(answer->status, 200) << query;
        EXPECT_EQ(Count(answer->body, "<Ad id="), ads) << query;
        // As many media files as ads, so an ad without a clip would show.
        EXPECT_EQ(Count(answer->body, "<MediaFile "), ads) << query;
    }
    for (const char* clip : {"spring", "bolt"}) {
        const auto playlist = client.Get(std::string(MediaRoute::kAdvertPath) + clip + "/index.m3u8");
        ASSERT_TRUE(playlist) << clip;
        EXPECT_EQ(playlist->status, 200) << clip;
        EXPECT_NE(playlist->body.find("#EXTM3U"), std::string::npos) << clip;
    }
    // A path that climbs out of the clips is answered as not found.
    const auto outside = client.Get(std::string(MediaRoute::kAdvertPath) + "../films.json");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404);
    server.Stop();
}

}  // namespace
}  // namespace dirudu
