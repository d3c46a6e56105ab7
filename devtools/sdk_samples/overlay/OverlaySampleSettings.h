#pragma once

#include <string>

namespace dirudu {

// Where the overlay samples' video and web page come from. The defaults are the loopback services'
// own (the address of the shared settings' "Domain"): their video clip, a DASH manifest address
// for the protected source (which no player here can decrypt) and their immersive test page.
// Tests point them at servers of their own. Main thread.
class OverlaySampleSettings {
public:
    static std::string VideoUriNormal();
    static std::string VideoUriDrm();
    static std::string WebPageUrl();
    static void SetVideoUriNormal(std::string url);
    static void SetVideoUriDrm(std::string url);
    static void SetWebPageUrl(std::string url);
    // Back to the defaults.
    static void Reset();
};

}  // namespace dirudu
