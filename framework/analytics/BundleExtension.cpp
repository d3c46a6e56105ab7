/*
 * Splits a URL with engine::Uri and writes its parts into the caller's bundle, returning that same
 * bundle so calls can be chained.
 */
#include "framework/analytics/BundleExtension.h"

#include "engine/net/Uri.h"

namespace dirudu {

Bundle& BundleExtension::SetUrl(Bundle& bundle, const std::string& url, const std::string& prefix) {
    if (url.empty()) return bundle;
    const auto uri = engine::Uri::TryParse(url);
    if (!uri) return bundle;
    // Nothing is written until the parse has succeeded, so a bad URL leaves no partial set. With
    // prefix "src_" the host goes under "src_url_host".
    bundle.SetValue<std::string>(prefix + "url_scheme", uri->Scheme)
        .SetValue<std::string>(prefix + "url_host", uri->Host)
        .SetValue<std::int32_t>(prefix + "url_port", uri->Port)
        .SetValue<std::string>(prefix + "url_authority", uri->Authority());
    return bundle;
}

Bundle& BundleExtension::SetUrlHost(Bundle& bundle, const std::string& url, const std::string& prefix) {
    if (url.empty()) return bundle;
    const auto uri = engine::Uri::TryParse(url);
    if (!uri) return bundle;
    bundle.SetValue<std::string>(prefix + "url_host", uri->Host);
    return bundle;
}

}  // namespace dirudu
