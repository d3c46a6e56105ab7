#pragma once

namespace dirudu {

// The photo application's part in the home: its views behind the photo window, its modules by
// name and the video player's window content; and the templates of its views, registered once
// the host runs.
class PhotoRegistrations {
public:
    static void Register();
    static void RegisterTemplates();
};

}  // namespace dirudu
