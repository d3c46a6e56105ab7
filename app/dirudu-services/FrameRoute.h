#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

class ServicesServer;

// The loopback answers of the home-frame configuration service: the layout, the details of the
// widgets a request names, and the test pages its bookmarks open. The fixtures may hold the
// placeholder kAddressPlaceholder, which each answer replaces with the server's own address, so
// the bookmarks follow the server wherever its port lies. The configuration routes ask for the
// "Application" header; the pages are public.
class FrameRoute {
public:
    static constexpr const char* kLayoutPath = "/api/dirudu/v1/isc/admin/home/layout/config";
    static constexpr const char* kDetailPath = "/api/dirudu/v1/isc/admin/home/widget/config";
    static constexpr const char* kLayoutFile = "frame/layout.json";
    static constexpr const char* kDetailFile = "frame/detail.json";
    static constexpr const char* kPagesFolder = "frame/pages";
    static constexpr const char* kPagesPath = "/pages/";
    static constexpr const char* kAddressPlaceholder = "${SERVICES_BASE_URL}";

    // The detail answer for the ids, in their order (unknown ids are left out); "success" false
    // with no data when layoutId is not the layout's id.
    static std::string DetailAnswer(const nlohmann::json& details, const std::string& layoutsId,
                                    const std::string& layoutId, const std::vector<std::string>& widgetIds);
    // Routes the fixtures of the folder; false with the reason when they are unreadable.
    static bool Add(ServicesServer& server, const std::string& fixtureFolder, std::string& error);
};

}  // namespace dirudu
