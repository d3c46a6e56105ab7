#pragma once

namespace dirudu {

// What the screen share offers the home: its modules by name, and its side of the inbox.
class ShareRegistrations {
public:
    static void Register();
};

}  // namespace dirudu
