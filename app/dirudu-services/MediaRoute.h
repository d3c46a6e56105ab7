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
};

}  // namespace dirudu
