#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

class ServicesServer;

// The maker's video-on-demand catalogue over the films of media/films.json: a classification's
// pages, the recommended films, the search, the films related to one, and films by id (POST
// {"ids":[…]}). Each film's "film" names its stream and poster under the media paths; films
// answer with the catalogue's record keys. The classification "Trends" holds every film.
class VodRoute {
public:
    static constexpr const char* kFilmsFile = "media/films.json";
    static constexpr const char* kCategoryPath = "/api/dirudu/v1/isc/media/demand/classification/videos";
    static constexpr const char* kRecommendPath = "/api/dirudu/v1/isc/media/demand/recommend";
    static constexpr const char* kSearchPath = "/api/dirudu/v1/isc/media/demand/film";
    static constexpr const char* kRelatedPath = "/api/dirudu/v1/isc/media/demand/related/film";
    static constexpr const char* kIdsPath = "/api/dirudu/v1/isc/media/demand/film/ids";
    static constexpr int kMaxPageSize = 100;

    // A film of the file as the catalogue answers it, its addresses under the base address.
    static nlohmann::json Record(const nlohmann::json& film, const std::string& baseUrl);
    // Routes the file's films; false with the reason when it cannot be read.
    static bool Add(ServicesServer& server, const std::string& filmsFile, std::string& error);
};

}  // namespace dirudu
