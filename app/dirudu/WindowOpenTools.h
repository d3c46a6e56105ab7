#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Forward.h"

namespace dirudu {

class AppInfo;

// Simulator tooling until the icon pages open windows: the control command "open-window" and
// the keys 1 to 9 ask the window manager to open an entry of the app list; a package of the
// home frame's own (a web bookmark) opens as a click on its frame does. Main thread.
class WindowOpenTools {
public:
    static constexpr const char* OPEN_WINDOW = "open-window";

    // Opens the window of the package's entry in the app list in front of the user, or the
    // home frame's frame of the package as a click does; false, logged, when neither has it,
    // or no window opened. An empty list is first filled with the phone's installed packages and
    // the window opens once they are in (true).
    // The TV and riding entries take the launch's jump options (as a phone launch with a film or
    // a route hands them over), when given.
    static bool OpenPackage(const std::string& packageName, const nlohmann::json* jumpOptions = nullptr);
    // The first nine phone applications of the app list, in its order.
    static std::vector<std::shared_ptr<AppInfo>> FirstPhoneApps();
    // A control line {"event":"open-window","package":"…","options":{…}}: true when the line is that command
    // (applied tells whether a window opened); false for any other line.
    static bool ApplyControlLine(const std::string& line, bool& applied);
    // Keys 1 to 9 open the first nine phone applications.
    static void AttachKeys(engine::Host& host);
};

}  // namespace dirudu
