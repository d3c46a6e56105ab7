#pragma once

namespace dirudu {

// What the screen share offers the home shell by name: its modules.
class ShareRegistrations {
public:
    static void Register();
};

}  // namespace dirudu
