#pragma once

namespace dirudu {

// The riding application's part in the home: its module by name and its part behind the riding
// window; and the templates of the riding scene object and its panels, registered once the host
// runs.
class RidingRegistrations {
public:
    static void Register();
    static void RegisterTemplates();
};

}  // namespace dirudu
