#pragma once

namespace dirudu {

// The riding application's part in the home: its module by name, its part behind the riding
// window and the templates of the riding scene object and its panels.
class RidingRegistrations {
public:
    static void Register();
};

}  // namespace dirudu
