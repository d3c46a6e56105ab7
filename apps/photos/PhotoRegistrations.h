#pragma once

namespace dirudu {

// The photo application's part in the home: its views behind the photo window, its modules by
// name, the video player's window content and the templates of its views.
class PhotoRegistrations {
public:
    static void Register();
};

}  // namespace dirudu
