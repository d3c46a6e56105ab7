#pragma once

namespace dirudu {

// What the browser offers the home shell by name: its window contents and its module.
class BrowserRegistrations {
public:
    static void Register();
};

}  // namespace dirudu
