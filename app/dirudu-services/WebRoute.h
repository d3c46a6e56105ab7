#pragma once

#include <string>

namespace dirudu {

class ServicesServer;

// The test pages of the phone's web views, as a public site serves them: each file of the web folder
// under "/web/<name>" with the content type of its extension, and "/web/agent", a page titled with
// the User-Agent it was asked with. A page's own requests carry no "Application" header.
class WebRoute {
public:
    static constexpr const char* kFolder = "web";
    static constexpr const char* kPrefix = "/web/";
    static constexpr const char* kAgentPath = "/web/agent";

    // Routes the folder's files (read once); false with the reason when one cannot be read.
    static bool Add(ServicesServer& server, const std::string& folder, std::string& error);
    // "text/html; charset=UTF-8", "image/png", ... by the extension; "" for one not served.
    static std::string ContentType(const std::string& fileName);
};

}  // namespace dirudu
