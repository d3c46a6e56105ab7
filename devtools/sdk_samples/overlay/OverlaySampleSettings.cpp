/*
 * Holds three process-wide overrides for the sample addresses. A getter returns its override if
 * one is set and otherwise joins a fixed path to the shared domain, read anew on each call.
 */
#include "devtools/sdk_samples/overlay/OverlaySampleSettings.h"

#include <optional>
#include <utility>

#include "framework/settings/SharedSettings.h"

namespace dirudu {

namespace {

std::optional<std::string> s_VideoUriNormal;
std::optional<std::string> s_VideoUriDrm;
std::optional<std::string> s_WebPageUrl;

// The services' address without its trailing slash.
std::string Services() {
    // Every trailing slash is removed, so a domain ending in two slashes still gives just one
    // before the path. The empty test keeps back() off an empty string.
    std::string domain = SharedSettings::Domain();
    while (!domain.empty() && domain.back() == '/') domain.pop_back();
    return domain;
}

}  // namespace

std::string OverlaySampleSettings::VideoUriNormal() {
    return s_VideoUriNormal ? *s_VideoUriNormal : Services() + "/media/youtube/clip.webm";
}

std::string OverlaySampleSettings::VideoUriDrm() {
    return s_VideoUriDrm ? *s_VideoUriDrm : Services() + "/media/drm/manifest.mpd";
}

std::string OverlaySampleSettings::WebPageUrl() {
    return s_WebPageUrl ? *s_WebPageUrl : Services() + "/web/immersive.html";
}

// Examples copy the video addresses when they are constructed, so set these before the scene is
// built.
void OverlaySampleSettings::SetVideoUriNormal(std::string url) { s_VideoUriNormal = std::move(url); }
void OverlaySampleSettings::SetVideoUriDrm(std::string url) { s_VideoUriDrm = std::move(url); }
void OverlaySampleSettings::SetWebPageUrl(std::string url) { s_WebPageUrl = std::move(url); }

void OverlaySampleSettings::Reset() {
    s_VideoUriNormal.reset();
    s_VideoUriDrm.reset();
    s_WebPageUrl.reset();
}

}  // namespace dirudu
