#pragma once

namespace dirudu {

// What the screen share offers the home: its modules by name, its side of the inbox and the
// riding window's shared-ride channel.
class ShareRegistrations {
public:
    static void Register();
    // The share's view templates, for the running host.
    static void RegisterTemplates();
};

}  // namespace dirudu
