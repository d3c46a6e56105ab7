#pragma once

#include <string>

namespace dirudu {

class ServicesServer;

// The loopback stand-in of the online-video data service (its v3 JSON shapes): GET
// "/youtube/v3/videoCategories", "search" (pages by "pageToken"), "commentThreads" (of a
// "videoId", paged alike), "channels" and "videos" (by "id", unknown ids answering no items), from
// the fixture file youtube/data.json. Each request's "key" must be the accepted key (the channel
// key for "channels"); others are refused with 400 and the service's error shape, and an unknown
// page token with 400 as well. Without keys every request is refused. Addresses of the file
// starting with "/media/" are the services' own (pictures, the clip), and "{services}" in an embed
// snippet stands for the services' host. GET "/embed/{videoId}" is the embeddable player page of a
// video of the file: an HTML page titled with the video's title that plays the clip
// "/media/youtube/clip.webm" (VP9 in WebM, made by the build) with autoplay; 404 for other ids.
class YoutubeRoute {
public:
    static constexpr const char* kDataFile = "youtube/data.json";
    static constexpr const char* kPath = "/youtube/v3/";
    static constexpr const char* kEmbedPath = "/embed/";
    static constexpr const char* kClipAddress = "/media/youtube/clip.webm";

    static std::string EmbedPage(const std::string& title);

    struct Keys {
        std::string Key;
        std::string ChannelKey;
    };

    // False with the reason when the file cannot be read.
    static bool Add(ServicesServer& server, const std::string& dataFile, const Keys& keys, std::string& error);
};

}  // namespace dirudu
