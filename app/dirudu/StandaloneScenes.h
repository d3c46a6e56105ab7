#pragma once

#include <string>
#include <vector>

namespace dirudu {

// The scenes `dirudu --scene NAME` starts in place of the loading scene, by name, each with the
// SDK's objects of the start-up (session and renderer, input, the phone's display) so that the
// simulated glasses and phone run as usual.
class StandaloneScenes {
public:
    static const std::vector<std::string>& Names();
    static bool Exists(const std::string& name);
    // Adds the scenes after the start-up's two, and what the diagnostics' bundles name (their
    // scenes and templates). Needs the running host.
    static void Register();
};

}  // namespace dirudu
