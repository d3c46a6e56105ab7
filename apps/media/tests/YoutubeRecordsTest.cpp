/*
 * Reads JSON as the service or a saved history would hold it into the record types and checks what
 * missing, unknown and mistyped members turn into. Missing members keep their defaults, unknown
 * ones are skipped, and a member of the wrong JSON type throws. The picture choice and the writing
 * of a history back to JSON are checked on the same records.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "apps/media/online/YoutubeRecords.h"

namespace dirudu {
namespace {

TEST(YoutubeRecordsTest, ResultsKeepMissingMembersEmptyAndCountsAsText) {
    const YoutubeSearchRoot search = nlohmann::json::parse(R"({"kind":"youtube#searchListResponse","unknown":[1,2],
        "pageInfo":{"totalResults":2,"resultsPerPage":2},
        "items":[{"id":{"kind":"youtube#video","videoId":"v1"},"snippet":{"title":"One","channelId":"c1",
                  "thumbnails":{"default":{"url":"d","width":120,"height":90}}}},
                 {"id":{"kind":"youtube#channel","channelId":"c2"},"snippet":{"title":"A channel"}}]})")
                                         .get<YoutubeSearchRoot>();
    ASSERT_EQ(search.items.size(), 2u);
    EXPECT_TRUE(search.nextPageToken.empty()) << "the last page";
    EXPECT_EQ(search.pageInfo.totalResults, 2);
    EXPECT_EQ(search.items[0].id.videoId, "v1");
    // The JSON key is "default", a reserved word in C++, so the field has a longer name and the
    // mapping has to translate it.
    EXPECT_EQ(search.items[0].snippet.thumbnails.defaultThumbnail.width, 120);
    EXPECT_TRUE(search.items[1].id.videoId.empty()) << "a channel result has no video id";
    // The service sends no such member; the default of 0 remains until something else sets it.
    EXPECT_EQ(search.items[1].BrowseTime, 0);

    const YoutubeVideoRoot video = nlohmann::json::parse(R"({"items":[{"id":"v1",
        "statistics":{"viewCount":"12000000000","favoriteCount":"0"},
        "contentDetails":{"duration":"PT4M13S","licensedContent":true,"contentRating":{"ytRating":"ytAgeRestricted"}},
        "recordingDetails":{"location":{}}}]})")
                                       .get<YoutubeVideoRoot>();
    ASSERT_EQ(video.items.size(), 1u);
    // An unsigned 32-bit number ends at 4294967295, well below this count.
    EXPECT_EQ(video.items[0].statistics.viewCount, "12000000000") << "beyond 32 bits, kept as the text it is";
    EXPECT_TRUE(video.items[0].statistics.likeCount.empty()) << "a hidden count stays empty";
    EXPECT_TRUE(video.items[0].statistics.commentCount.empty());
    EXPECT_EQ(video.items[0].contentDetails.duration, "PT4M13S");

    // A member of another JSON type fails the read.
    for (const char* text : {R"({"items":[{"id":5}]})", R"({"pageInfo":{"totalResults":"5"}})", R"({"items":{}})"})
        EXPECT_THROW((void)nlohmann::json::parse(text).get<YoutubeVideoRoot>(), nlohmann::json::exception) << text;
}

TEST(YoutubeRecordsTest, PicturesFallBackBySizeAndNoneIsEmpty) {
    // The list picture goes from maxres to standard to high and never falls to default, so a set
    // with only default gives "". The channel picture prefers medium, then default, then high: in
    // the second row it takes "d" although "h" is there.
    const struct {
        const char* thumbnails;
        const char* video;    // the list picture
        const char* channel;  // the channel picture of the same set
    } cases[] = {
        {R"({"default":{"url":"d"},"medium":{"url":"m"},"high":{"url":"h"},"standard":{"url":"s"},"maxres":{"url":"x"}})", "x", "m"},
        {R"({"default":{"url":"d"},"high":{"url":"h"},"standard":{"url":"s"}})", "s", "d"},
        {R"({"default":{"url":"d"},"medium":{"url":"m"},"high":{"url":"h"}})", "h", "m"},
        {R"({"high":{"url":"h"}})", "h", "h"},
        {R"({"default":{"url":"d"}})", "", "d"},
        {R"({})", "", ""},
    };
    for (const auto& c : cases) {
        const nlohmann::json json = nlohmann::json::parse(c.thumbnails);
        // The same JSON is read as two record types, one for each way of choosing.
        EXPECT_EQ(YoutubeVideoPicture(json.get<YoutubeVideoThumbnails>()), c.video) << c.thumbnails;
        EXPECT_EQ(BloggerPicture(json.get<BloggerThumbnails>()), c.channel) << c.thumbnails;
    }
}

TEST(YoutubeRecordsTest, AHistoryWithUnknownOrMissingKeysLoadsAndWritesTheFieldNames) {
    const YoutubeHistoryItems history = nlohmann::json::parse(R"({"YoutubeHistoryItemsDic":{
        "v1":{"WatchTime":1767225600,"Item":{"id":{"videoId":"v1"},"snippet":{"title":"One"},"Rating":4},"Liked":true},
        "v2":{"Item":{"id":{"videoId":"v2"}}}},"Version":3})")
                                              .get<YoutubeHistoryItems>();
    ASSERT_EQ(history.YoutubeHistoryItemsDic.size(), 2u);
    EXPECT_EQ(history.YoutubeHistoryItemsDic.at("v1").WatchTime, 1767225600);
    EXPECT_EQ(history.YoutubeHistoryItemsDic.at("v1").Item.snippet.title, "One");
    // The v2 entry was saved without a WatchTime and still loads, with 0 in its place.
    EXPECT_EQ(history.YoutubeHistoryItemsDic.at("v2").WatchTime, 0);

    const nlohmann::json written = history;
    // On a const json, operator[] requires the key to exist, so this line relies on the writer
    // producing these names.
    const nlohmann::json& item = written["YoutubeHistoryItemsDic"]["v1"]["Item"];
    // The input had no BrowseTime; the writer adds it with its default value.
    EXPECT_TRUE(item.contains("BrowseTime"));
    EXPECT_TRUE(item["snippet"]["thumbnails"].contains("default")) << "the service's key, not the field's";
    EXPECT_EQ(written.get<YoutubeHistoryItems>().YoutubeHistoryItemsDic.at("v1").Item.id.videoId, "v1");

    const YoutubeVideoCategoriesItems category = nlohmann::json::parse(R"({"id":"28","snippet":{"title":"Science"}})")
                                                      .get<YoutubeVideoCategoriesItems>();
    // The chip type is not part of the service's JSON, so a category read from it stays None until
    // the code that builds the list sets it.
    EXPECT_EQ(category.Type, YoutubeQueryType::None);
    // The number is pinned, so putting a new value ahead of All makes this fail.
    EXPECT_EQ(static_cast<int>(YoutubeQueryType::All), 3);
}

}  // namespace
}  // namespace dirudu
