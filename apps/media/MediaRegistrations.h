#pragma once

namespace dirudu {

// The media centre behind the home shell's live-television module.
class MediaRegistrations {
public:
    static void Register();
};

}  // namespace dirudu
