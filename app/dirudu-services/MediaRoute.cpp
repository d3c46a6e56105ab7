/*
 * Answers a channel list filtered by country, with guides computed at request time, and serves
 * media files chosen by a strict path check. Add parses the channel file once and its handler
 * keeps the parsed array, so an edited file shows only after Add runs again. For each request
 * Answer builds the JSON from that array, the current time and the server's base address. AddFiles
 * registers one handler under six path prefixes; it asks FileOf for a relative file and content
 * type, then reads that file from disk.
 */
#include "app/dirudu-services/MediaRoute.h"

#include <ctime>
#include <utility>
#include <string>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/ServicesServer.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace dirudu {

namespace {

// gmtime_r yields UTC, so the offset can be literal text: time 0 gives "19700101000000 +0000".
std::string Stamp(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S +0000", &utc);
    return text;
}

std::string Date(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

// Takes 1 to 32 characters. Dots and slashes are refused, so a name can never be ".." or hold a
// further folder.
bool IsName(const std::string& text) {
    if (text.empty() || text.size() > 32) return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// The size test makes the fixed indexes valid: "seg" at 0 to 2, digits at 3 to 5, ".ts" at 6 to 8.
// "seg007.ts" passes, "seg7.ts" has seven characters and fails.
bool IsSegment(const std::string& file) {
    if (file.size() != 9 || !file.starts_with("seg") || !file.ends_with(".ts")) return false;
    for (std::size_t i = 3; i < 6; ++i)
        if (file[i] < '0' || file[i] > '9') return false;
    return true;
}

}  // namespace

// Maps "/media/live/news1/index.m3u8" to "live/news1/index.m3u8". contentType is written only when
// a file is returned; on an empty result it keeps the caller's value.
std::string MediaRoute::FileOf(const std::string& path, std::string& contentType) {
    for (const auto& [prefix, folder] : {std::pair<std::string, std::string>{kLivePath, "live/"}, {kFilmPath, "films/"}, {kAdvertPath, "adverts/"}}) {
        if (!path.starts_with(prefix)) continue;
        const std::string rest = path.substr(prefix.size());
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos || !IsName(rest.substr(0, slash))) return {};
        // Only the first slash splits, so a deeper path leaves a slash in this part, which then
        // matches neither accepted form.
        const std::string file = rest.substr(slash + 1);
        if (file == "index.m3u8") {
            contentType = "application/vnd.apple.mpegurl";
        } else if (IsSegment(file)) {
            contentType = "video/mp2t";
        } else {
            return {};
        }
        return folder + rest;
    }
    if (path == std::string(kClipPath) + "clip.webm") {
        contentType = "video/webm";
        return "youtube/clip.webm";
    }
    for (const auto& [prefix, folder] : {std::pair<std::string, std::string>{kIconPath, "icons/"}, {kPosterPath, "posters/"}}) {
        if (!path.starts_with(prefix)) continue;
        const std::string file = path.substr(prefix.size());
        // The suffix test comes first so that size() - 4 cannot wrap around; a bare ".png" leaves
        // an empty name, which IsName refuses.
        if (!file.ends_with(".png") || !IsName(file.substr(0, file.size() - 4))) return {};
        contentType = "image/png";
        return folder + file;
    }
    return {};
}

void MediaRoute::AddFiles(ServicesServer& server, const std::string& mediaFolder) {
    RouteOptions options;
    options.Public = true;
    options.Prefix = true;
    // The folder is captured by value because the handler runs after this call has returned.
    const auto handler = [mediaFolder](const ServiceRequest& request, ServiceResponse& response) {
        std::string contentType;
        const std::string file = FileOf(request.Path, contentType);
        // A refused path never touches the disk, and it ends in the same 404 as a file that cannot
        // be read.
        const intake::FileText read = file.empty() ? intake::FileText{} : intake::ReadRegularFile(mediaFolder + "/" + file);
        if (!read) {
            response.Status = 404;
            response.Body = R"({"error":"no such media file"})";
            return;
        }
        response.ContentType = contentType;
        response.Body = read.text;
    };
    server.AddRoute("GET", kLivePath, handler, options);
    server.AddRoute("GET", kIconPath, handler, options);
    server.AddRoute("GET", kFilmPath, handler, options);
    server.AddRoute("GET", kPosterPath, handler, options);
    server.AddRoute("GET", kAdvertPath, handler, options);
    server.AddRoute("GET", kClipPath, handler, options);
}

// Takes the moment as an argument instead of reading the clock, so equal arguments give an equal
// answer.
nlohmann::json MediaRoute::Answer(const nlohmann::json& channels, const std::string& countryCode,
                                  std::chrono::system_clock::time_point now, const std::string& baseUrl) {
    // Addresses of the file that start with "/" are the services' own.
    auto address = [&baseUrl](const std::string& value) { return !value.empty() && value[0] == '/' ? baseUrl + value : value; };
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Rounds down to the hour, then steps back. At 14:25 UTC this is 14:00 less two hours, 12:00,
    // so the third title of a channel is the one on now.
    const std::time_t firstHour = seconds - seconds % 3600 - kHoursBefore * 3600;
    nlohmann::json data = nlohmann::json::array();
    for (const nlohmann::json& channel : channels) {
        const nlohmann::json countries = channel.value("countries", nlohmann::json::array());
        bool shown = false;
        // The match is exact, case included. A channel that lists no countries is never shown.
        for (const nlohmann::json& country : countries) shown = shown || country == countryCode;
        if (!shown) continue;
        nlohmann::json programmes = nlohmann::json::array();
        std::time_t start = firstHour;
        for (const nlohmann::json& title : channel.value("programmes", nlohmann::json::array())) {
            // A programme takes the date of its start, so one running from 23:00 to 00:00 carries
            // the earlier day. Its end equals the next one's start, leaving no gaps.
            programmes.push_back({{"channelId", channel.value("channelId", 0)},
                                  {"programmeDate", Date(start)},
                                  {"startTime", Stamp(start)},
                                  {"endTime", Stamp(start + 3600)},
                                  {"title", title},
                                  {"minutes", 60},
                                  {"seconds", 0}});
            start += 3600;
        }
        // value() falls back to the default only when the key is missing; a key holding an
        // incompatible type throws.
        data.push_back({{"id", std::to_string(channel.value("channelId", 0))},
                        {"channelId", channel.value("channelId", 0)},
                        {"channelName", channel.value("channelName", "")},
                        {"channelType", channel.value("channelType", "")},
                        {"channelUrl", address(channel.value("channelUrl", ""))},
                        {"channelIcon", address(channel.value("channelIcon", ""))},
                        {"programmeDate", Date(seconds)},
                        {"programmes", programmes},
                        {"copyrightProtection", channel.value("copyrightProtection", false)}});
    }
    return {{"code", 200}, {"success", true}, {"msg", "success"}, {"data", data}};
}

bool MediaRoute::Add(ServicesServer& server, const std::string& channelsFile, std::string& error) {
    const intake::FileText read = intake::ReadRegularFile(channelsFile);
    if (!read) {
        error = "cannot read " + channelsFile;
        return false;
    }
    const nlohmann::json document = intake::TryParseJson(read.text);
    // The order matters: contains and [] are reached only for an object, and [] on a const object
    // needs the key to exist.
    if (!document.is_object() || !document.contains("channels") || !document["channels"].is_array()) {
        error = channelsFile + " has no list of channels";
        return false;
    }
    // The channels are copied into the handler, while the server is held by reference so that its
    // base address is asked for at each request.
    server.AddRoute("GET", kPath, [&server, channels = document["channels"]](const ServiceRequest& request, ServiceResponse& response) {
        const std::string country = request.GetParam("countryCode");
        if (country.empty()) {
            response.Status = 400;
            response.Body = R"({"code":400,"success":false,"msg":"countryCode is required"})";
            return;
        }
        response.Body = Answer(channels, country, std::chrono::system_clock::now(), server.GetBaseUrl()).dump();
    });
    return true;
}

}  // namespace dirudu
