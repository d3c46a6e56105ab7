#pragma once

namespace dirudu {

// What the browser offers the home shell by name: its window contents and its module.
class BrowserRegistrations {
public:
    static void Register();
    // The web views' templates, for each host.
    static void RegisterTemplates();
};

}  // namespace dirudu
