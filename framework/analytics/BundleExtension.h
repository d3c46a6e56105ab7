#pragma once

#include "framework/analytics/Bundle.h"

#include <string>

namespace dirudu {

// Puts the parts of a URL into a bundle under prefixed names.
class BundleExtension {
public:
    // prefix + "url_scheme", "url_host", "url_port" (int) and "url_authority" of a URL that
    // parses; anything else leaves the bundle as it was.
    static Bundle& SetUrl(Bundle& bundle, const std::string& url, const std::string& prefix = "");
    // prefix + "url_host" only.
    static Bundle& SetUrlHost(Bundle& bundle, const std::string& url, const std::string& prefix = "");
};

}  // namespace dirudu
