#pragma once

#include <chrono>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

class ServicesServer;

// The maker's live-channel list: GET "/api/dirudu/v1/isc/live/media/channel?countryCode=CC"
// answers the channels of the file media/channels.json with their guides written around the
// current time, each programme a whole hour in UTC ("yyyyMMddHHmmss +0000"), the hour on now
// among them. A country without channels gets an empty list; a request without a country 400.
class MediaRoute {
public:
    static constexpr const char* kPath = "/api/dirudu/v1/isc/live/media/channel";
    static constexpr const char* kChannelsFile = "media/channels.json";
    // Programmes before the current hour in each guide.
    static constexpr int kHoursBefore = 2;

    // The answer for the channels of the file at the moment; the guides start kHoursBefore
    // whole hours before it. Addresses of the file beginning with "/" get the base address.
    static nlohmann::json Answer(const nlohmann::json& channels, const std::string& countryCode,
                                 std::chrono::system_clock::time_point now, const std::string& baseUrl);
    // Routes the file's channels; false with the reason when it cannot be read.
    static bool Add(ServicesServer& server, const std::string& channelsFile, std::string& error);

    static constexpr const char* kLivePath = "/media/live/";
    static constexpr const char* kIconPath = "/media/icons/";
    static constexpr const char* kFilmPath = "/media/films/";
    static constexpr const char* kPosterPath = "/media/posters/";
    static constexpr const char* kAdvertPath = "/media/adverts/";
    // The online-video player page's clip, "/media/youtube/clip.webm" (youtube/).
    static constexpr const char* kClipPath = "/media/youtube/";
    // The channels' streams ("/media/live/<name>/index.m3u8" and its "segNNN.ts") and icons
    // ("/media/icons/<name>.png") from the folders live/ and icons/ beside the channel file, and
    // the same for the catalogue's films (films/), posters (posters/) and adverts (adverts/). They
    // are public, as a player or an image loader asks them without the maker's header; a name
    // is lower-case letters and digits only, so no request reaches outside those folders.
    static void AddFiles(ServicesServer& server, const std::string& mediaFolder);
    // The file a path under one of those paths names, relative to the media folder, with its
    // content type; empty when the path names none.
    static std::string FileOf(const std::string& path, std::string& contentType);
};

}  // namespace dirudu
