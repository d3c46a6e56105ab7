#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

class ServicesServer;

// The loopback MR app catalogue (the "catalogue" handler of routes.json): the list endpoint
// answers from its fixture (catalogue/apps.json), by
// "isRecommend=true", "appType=N" or a "name" the application's name contains (any case), else
// every application, a page of "pageSize" from "pageNum". The fixture's "answer" member, read
// on every request, switches the answer: "ok" (or none), "error" (status 500) or "refuse"
// ("success" false). The pictures under catalogue/pictures are public; the fixture names the
// server with kAddressPlaceholder.
class CatalogueRoute {
public:
    static constexpr const char* kListPath = "/api/dirudu/v1/isc/app/lab/list";
    static constexpr const char* kAppsFile = "catalogue/apps.json";
    static constexpr const char* kPicturesFolder = "catalogue/pictures";
    static constexpr const char* kPicturesPath = "/catalogue/pictures/";

    // The answer body for a request's parameters over the fixture's "apps".
    static std::string ListAnswer(const nlohmann::json& fixture, const std::string& isRecommend,
                                  const std::string& appType, const std::string& name, const std::string& pageSize,
                                  const std::string& pageNum);
    // The list route at `listPath` over `appsFile` (relative to the folder), and the pictures.
    static bool Add(ServicesServer& server, const std::string& fixtureFolder, const std::string& listPath,
                    const std::string& appsFile, std::string& error);
};

}  // namespace dirudu
