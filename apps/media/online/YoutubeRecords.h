/*
 * Turns answers of the YouTube Data API, a country lookup and locally kept history into plain C++
 * values and back. Reading a root record converts its nested parts recursively, down to the
 * thumbnail sets with their hand-written converters. Outside those sets a member's name doubles as
 * its JSON key, so renaming one makes existing JSON read as the default, and a field is read or
 * written only if the macro line for its type lists it. Converters for inner types have to be
 * declared ahead of the outer types that use them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// The online-video service's answers (its v3 members, keys as the service names them), read
// with missing members left at their defaults; a member of another JSON type fails the read.
// Counts the service sends as strings stay strings. Two fields are the home's own: BrowseTime
// and Type.

// How a query chip queries.
enum class YoutubeQueryType : std::int32_t { None = 0, Id = 1, Search = 2, All = 3 };

// On reading, the library macro sets an absent member to its initial value, so {"url":"a"} gives
// width 0 and height 0. A width of 0 therefore means that no width was sent.
#define DIRUDU_YOUTUBE_THUMBNAIL(Name) \
    struct Name {                      \
        std::string url;               \
        int width = 0;                 \
        int height = 0;                \
    };                                 \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Name, url, width, height)
// These counts are JSON numbers: a quoted "5" makes the read throw, and an absent count cannot be
// told from a real 0.
#define DIRUDU_YOUTUBE_PAGE_INFO(Name) \
    struct Name {                      \
        int totalResults = 0;          \
        int resultsPerPage = 0;        \
    };                                 \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Name, totalResults, resultsPerPage)
#define DIRUDU_YOUTUBE_LOCALIZED(Name) \
    struct Name {                      \
        std::string title;             \
        std::string description;       \
    };                                 \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Name, title, description)
// A member whose contents are skipped.
#define DIRUDU_YOUTUBE_PLACEHOLDER(Name)                                   \
    struct Name {};                                                        \
    inline void to_json(nlohmann::json& json, const Name&) { json = nlohmann::json::object(); } \
    inline void from_json(const nlohmann::json&, Name&) {}

// Each use makes a distinct type with its own converters even where the members match, so a
// YoutubeSearchHigh cannot be assigned to a YoutubeVideoHigh. No semicolon follows a use because
// the expansion ends in function definitions.
DIRUDU_YOUTUBE_THUMBNAIL(YoutubeSearchDefault)
DIRUDU_YOUTUBE_THUMBNAIL(YoutubeSearchMedium)
DIRUDU_YOUTUBE_THUMBNAIL(YoutubeSearchHigh)
DIRUDU_YOUTUBE_THUMBNAIL(YoutubeVideoDefault)
DIRUDU_YOUTUBE_THUMBNAIL(YoutubeVideoMedium)
DIRUDU_YOUTUBE_THUMBNAIL(YoutubeVideoHigh)
DIRUDU_YOUTUBE_THUMBNAIL(YoutubeVideoStandard)
DIRUDU_YOUTUBE_THUMBNAIL(YoutubeVideoMaxres)
DIRUDU_YOUTUBE_THUMBNAIL(BloggerDefault)
DIRUDU_YOUTUBE_THUMBNAIL(BloggerMedium)
DIRUDU_YOUTUBE_THUMBNAIL(BloggerHigh)
DIRUDU_YOUTUBE_PAGE_INFO(YoutubeSearchPageInfo)
DIRUDU_YOUTUBE_PAGE_INFO(YoutubeVideoPageInfo)
DIRUDU_YOUTUBE_PAGE_INFO(YoutubeCommentPageInfo)
DIRUDU_YOUTUBE_PAGE_INFO(BloggerPageInfo)
DIRUDU_YOUTUBE_LOCALIZED(YoutubeVideoLocalized)
DIRUDU_YOUTUBE_LOCALIZED(BloggerLocalized)
DIRUDU_YOUTUBE_PLACEHOLDER(YoutubeVideoContentRating)
DIRUDU_YOUTUBE_PLACEHOLDER(YoutubeVideoRecordingDetails)
DIRUDU_YOUTUBE_PLACEHOLDER(BloggerContentOwnerDetails)

#undef DIRUDU_YOUTUBE_THUMBNAIL
#undef DIRUDU_YOUTUBE_PAGE_INFO
#undef DIRUDU_YOUTUBE_LOCALIZED
#undef DIRUDU_YOUTUBE_PLACEHOLDER

// "default" is no C++ name: the sets are read and written by hand (YoutubeRecords.cpp).
struct YoutubeSearchThumbnails {
    // A size added to a set must be named in both its to_json and its from_json; left out of
    // either, it is dropped without an error.
    YoutubeSearchDefault defaultThumbnail;
    YoutubeSearchMedium medium;
    YoutubeSearchHigh high;
};
struct YoutubeVideoThumbnails {
    YoutubeVideoDefault defaultThumbnail;
    YoutubeVideoMedium medium;
    YoutubeVideoHigh high;
    // The two largest sizes do not exist for every video. An absent one keeps an empty url, which
    // YoutubeVideoPicture skips.
    YoutubeVideoStandard standard;
    YoutubeVideoMaxres maxres;
};
struct BloggerThumbnails {
    BloggerDefault defaultThumbnail;
    BloggerMedium medium;
    BloggerHigh high;
};
// The library looks these up through the namespace of the argument, so they must stay in the same
// namespace as the sets. The snippet converters further down need them already declared.
void to_json(nlohmann::json& json, const YoutubeSearchThumbnails& value);
void from_json(const nlohmann::json& json, YoutubeSearchThumbnails& value);
void to_json(nlohmann::json& json, const YoutubeVideoThumbnails& value);
void from_json(const nlohmann::json& json, YoutubeVideoThumbnails& value);
void to_json(nlohmann::json& json, const BloggerThumbnails& value);
void from_json(const nlohmann::json& json, BloggerThumbnails& value);

// --- search results ---

struct YoutubeSearchId {
    // Tells which sort of result this is, such as youtube#video, where videoId alone only shows
    // whether it is a video.
    std::string kind;
    // Empty for a channel or playlist result.
    std::string videoId;
};
struct YoutubeSearchSnippet {
    std::string publishedAt, channelId, title, description;
    YoutubeSearchThumbnails thumbnails;
    std::string channelTitle, liveBroadcastContent, publishTime;
};
// One search result. YoutubeHistoryItem keeps it whole, so renaming a member affects saved history
// as well as the service's answers.
struct YoutubeSearchItems {
    // When the video was last played; set when the play history is listed.
    std::int64_t BrowseTime = 0;
    std::string kind, etag;
    // An object in search answers, whereas YoutubeVideoItems::id is a plain string; reading a
    // video detail item as this record would throw here.
    YoutubeSearchId id;
    YoutubeSearchSnippet snippet;
};
struct YoutubeSearchRoot {
    std::string kind, etag;
    // Empty on the last page.
    std::string nextPageToken;
    std::string regionCode;
    YoutubeSearchPageInfo pageInfo;
    // One page of results, so its size can be far below pageInfo.totalResults.
    std::vector<YoutubeSearchItems> items;
};
// Writing puts out every listed member, so a saved record also carries its empty ones. Keys in the
// JSON that are not listed are ignored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeSearchId, kind, videoId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeSearchSnippet, publishedAt, channelId, title, description,
                                                thumbnails, channelTitle, liveBroadcastContent, publishTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeSearchItems, BrowseTime, kind, etag, id, snippet)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeSearchRoot, kind, etag, nextPageToken, regionCode, pageInfo, items)

// --- video details ---

struct YoutubeVideoSnippet {
    // ISO 8601 in UTC.
    std::string publishedAt;
    std::string channelId, title, description;
    YoutubeVideoThumbnails thumbnails;
    std::string channelTitle;
    // An absent array gives an empty vector, while a single element that is not a string makes the
    // whole read throw.
    std::vector<std::string> tags;
    std::string categoryId, liveBroadcastContent;
    YoutubeVideoLocalized localized;
};
struct YoutubeVideoContentDetails {
    // ISO 8601, such as PT4M13S.
    std::string duration;
    // caption is text although it sounds like a flag; a JSON boolean there would throw, unlike in
    // licensedContent.
    std::string dimension, definition, caption;
    bool licensedContent = false;
    // Whatever JSON value stands here is accepted and dropped, and writing the record back gives
    // {}.
    YoutubeVideoContentRating contentRating;
    std::string projection;
};
struct YoutubeVideoStatus {
    std::string uploadStatus, privacyStatus, license;
    // False is also what an answer without the status part gives, so it does not prove that the
    // owner forbade embedding.
    bool embeddable = false;
    bool publicStatsViewable = false;
    bool madeForKids = false;
};
// A count the owner hides is absent and stays empty.
struct YoutubeVideoStatistics {
    // Convert these before comparing, since as text "9" sorts after "10". Test for empty first,
    // because std::stoll throws on an empty string.
    std::string viewCount, likeCount, favoriteCount, commentCount;
};
struct YoutubeVideoPlayer {
    // An iframe whose src holds the protocol-relative embed address.
    std::string embedHtml;
};
struct YoutubeVideoTopicDetails {
    std::vector<std::string> topicCategories;
};
struct YoutubeVideoItems {
    std::string kind, etag;
    // The video id.
    std::string id;
    // A part the answer leaves out becomes a default-built record, so "not sent" and "sent empty"
    // look the same from here on.
    YoutubeVideoSnippet snippet;
    YoutubeVideoContentDetails contentDetails;
    YoutubeVideoStatus status;
    YoutubeVideoStatistics statistics;
    YoutubeVideoPlayer player;
    YoutubeVideoTopicDetails topicDetails;
    YoutubeVideoRecordingDetails recordingDetails;
};
struct YoutubeVideoRoot {
    std::string kind, etag;
    // Can be empty after a successful read, so check it before taking items[0].
    std::vector<YoutubeVideoItems> items;
    YoutubeVideoPageInfo pageInfo;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoSnippet, publishedAt, channelId, title, description, thumbnails,
                                                channelTitle, tags, categoryId, liveBroadcastContent, localized)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoContentDetails, duration, dimension, definition, caption,
                                                licensedContent, contentRating, projection)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoStatus, uploadStatus, privacyStatus, license, embeddable,
                                                publicStatsViewable, madeForKids)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoStatistics, viewCount, likeCount, favoriteCount, commentCount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoPlayer, embedHtml)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoTopicDetails, topicCategories)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoItems, kind, etag, id, snippet, contentDetails, status, statistics,
                                                player, topicDetails, recordingDetails)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoRoot, kind, etag, items, pageInfo)

// --- comment threads ---

struct YoutubeCommentAuthorChannelId {
    std::string value;
};
struct YoutubeCommentAuthorSnippet {
    std::string videoId, textDisplay, textOriginal, authorDisplayName, authorProfileImageUrl, authorChannelUrl;
    YoutubeCommentAuthorChannelId authorChannelId;
    bool canRate = false;
    std::string viewerRating;
    // A JSON number, unlike the likeCount of YoutubeVideoStatistics, which is text; swapping the
    // two types would make the read throw.
    int likeCount = 0;
    std::string publishedAt, updatedAt;
};
struct YoutubeCommentTopLevelComment {
    std::string kind, etag, id;
    YoutubeCommentAuthorSnippet snippet;
};
struct YoutubeCommentItemsSnippet {
    std::string videoId;
    // A thread's text is at items[i].snippet.topLevelComment.snippet.textDisplay: the outer
    // snippet belongs to the thread, the inner one to the comment that opens it.
    YoutubeCommentTopLevelComment topLevelComment;
    bool canReply = false;
    // A number only: the replies themselves have no member here and are skipped on reading.
    int totalReplyCount = 0;
    bool isPublic = false;
};
struct YoutubeCommentItems {
    std::string kind, etag, id;
    YoutubeCommentItemsSnippet snippet;
};
struct YoutubeCommentRoot {
    // nextPageToken is empty when the answer carries none, which means there is no further page to
    // ask for.
    std::string kind, etag, nextPageToken;
    YoutubeCommentPageInfo pageInfo;
    std::vector<YoutubeCommentItems> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeCommentAuthorChannelId, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeCommentAuthorSnippet, videoId, textDisplay, textOriginal,
                                                authorDisplayName, authorProfileImageUrl, authorChannelUrl, authorChannelId,
                                                canRate, viewerRating, likeCount, publishedAt, updatedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeCommentTopLevelComment, kind, etag, id, snippet)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeCommentItemsSnippet, videoId, topLevelComment, canReply,
                                                totalReplyCount, isPublic)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeCommentItems, kind, etag, id, snippet)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeCommentRoot, kind, etag, nextPageToken, pageInfo, items)

// --- channels ---

struct BloggerSnippet {
    std::string title, description, customUrl, publishedAt;
    // BloggerPicture chooses from this set and tries "medium" first, unlike YoutubeVideoPicture,
    // which starts at the largest size.
    BloggerThumbnails thumbnails;
    std::string defaultLanguage;
    BloggerLocalized localized;
    std::string country;
};
struct BloggerRelatedPlaylists {
    // Playlist ids rather than videos; listing a channel's uploads takes a further request with
    // the uploads id.
    std::string likes, uploads;
};
struct BloggerContentDetails {
    BloggerRelatedPlaylists relatedPlaylists;
};
struct BloggerStatistics {
    // Both are text and may be empty. Read subscriberCount together with hiddenSubscriberCount,
    // which is false when the answer omits it.
    std::string viewCount, subscriberCount;
    bool hiddenSubscriberCount = false;
    std::string videoCount;
};
struct BloggerTopicDetails {
    std::vector<std::string> topicIds, topicCategories;
};
struct BloggerStatus {
    std::string privacyStatus;
    bool isLinked = false;
    std::string longUploadsStatus;
    bool madeForKids = false;
};
// Filled from brandingSettings.channel. BloggerSnippet has members of the same names read from
// another part of the answer, so one may be empty while the other is set.
struct BloggerChannel {
    std::string title, description, keywords, defaultLanguage, country;
};
struct BloggerImage {
    std::string bannerExternalUrl;
};
struct BloggerBrandingSettings {
    BloggerChannel channel;
    BloggerImage image;
};
struct BloggerItems {
    std::string kind, etag;
    // The channel id.
    std::string id;
    BloggerSnippet snippet;
    BloggerContentDetails contentDetails;
    BloggerStatistics statistics;
    BloggerTopicDetails topicDetails;
    BloggerStatus status;
    BloggerBrandingSettings brandingSettings;
    // Accepts any JSON value and keeps none of it, so a written channel record has {} here.
    BloggerContentOwnerDetails contentOwnerDetails;
};
struct BloggerRoot {
    std::string kind, etag;
    BloggerPageInfo pageInfo;
    std::vector<BloggerItems> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerSnippet, title, description, customUrl, publishedAt, thumbnails,
                                                defaultLanguage, localized, country)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerRelatedPlaylists, likes, uploads)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerContentDetails, relatedPlaylists)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerStatistics, viewCount, subscriberCount, hiddenSubscriberCount, videoCount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerTopicDetails, topicIds, topicCategories)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerStatus, privacyStatus, isLinked, longUploadsStatus, madeForKids)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerChannel, title, description, keywords, defaultLanguage, country)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerImage, bannerExternalUrl)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerBrandingSettings, channel, image)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerItems, kind, etag, id, snippet, contentDetails, statistics,
                                                topicDetails, status, brandingSettings, contentOwnerDetails)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BloggerRoot, kind, etag, pageInfo, items)

// --- video categories ---

struct YoutubeVideoCategoriesSnippet {
    std::string title;
    // An absent key reads as false, the same as a category the service marks as not assignable.
    bool assignable = false;
    std::string channelId;
};
struct YoutubeVideoCategoriesItems {
    // Stored as its number, so Search is written as 2 and renumbering the enum would change what
    // saved JSON means. A service answer has no such key and leaves None; a number outside the
    // enum is cast without a check.
    YoutubeQueryType Type = YoutubeQueryType::None;
    std::string kind, etag, id;
    YoutubeVideoCategoriesSnippet snippet;
};
struct YoutubeVideoCategoriesRoot {
    std::string kind, etag;
    std::vector<YoutubeVideoCategoriesItems> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoCategoriesSnippet, title, assignable, channelId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoCategoriesItems, Type, kind, etag, id, snippet)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeVideoCategoriesRoot, kind, etag, items)

// --- the check-IP answer as the data service reads it ---

struct YoutubeCountryData {
    // Two-letter region code.
    std::string country;
};
struct YoutubeCountryRoot {
    // A missing code also reads as 0, so code alone does not show that data was filled; an empty
    // data.country does show that no region came.
    int code = 0;
    std::string msg;
    YoutubeCountryData data;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeCountryData, country)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeCountryRoot, code, msg, data)

// --- play history, stored on the phone ---

struct YoutubeHistoryItem {
    // When the video was last opened, in seconds of the server clock.
    std::int64_t WatchTime = 0;
    // Carries its own BrowseTime beside WatchTime. Both are written and read as separate values,
    // so setting one leaves the other as it was.
    YoutubeSearchItems Item;
};
// By video id.
struct YoutubeHistoryItems {
    // Written as a JSON object with the ids as keys, so a video has at most one entry. Iteration
    // runs in id order and not by time: showing the latest first needs a sort on WatchTime.
    std::map<std::string, YoutubeHistoryItem> YoutubeHistoryItemsDic;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeHistoryItem, WatchTime, Item)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YoutubeHistoryItems, YoutubeHistoryItemsDic)

// --- search history, stored on the phone ---

// The typed searches by chip slot, at most ten.
struct SearchHistoryItems {
    // The position is the slot, and reading keeps the array's order. Erasing an entry moves the
    // later ones up: without "a", {"a","b","c"} has "b" in slot 0. The vector itself sets no limit
    // on its length.
    std::vector<std::string> StrItems;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SearchHistoryItems, StrItems)

// The list picture of a video: "maxres", else "standard", else "high"; empty for none.
std::string YoutubeVideoPicture(const YoutubeVideoThumbnails& thumbnails);
// The channel picture: "medium", else "default", else "high"; empty for none.
std::string BloggerPicture(const BloggerThumbnails& thumbnails);

}  // namespace dirudu
