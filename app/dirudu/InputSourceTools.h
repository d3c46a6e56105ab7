#pragma once

#include <string>

#include "engine/Forward.h"
#include "sdk/input/InputSourceEnum.h"

namespace dirudu {

// Simulator tooling for hand input, which nothing of the home switches on by itself: the control
// command {"event":"input-source","source":"hands"} (or "controller") and the H key, which turns
// between the two. Hands start hand tracking: the glasses' tracked hands drive the pointers, the
// hands' lasers and their drawn skeletons. Main thread.
class InputSourceTools {
public:
    static constexpr const char* INPUT_SOURCE = "input-source";

    // Sets the input source as the home's start does, falling back to the controller where hands
    // cannot start; logs the source then in use.
    static void Switch(InputSourceEnum source);
    // A control line {"event":"input-source","source":"hands"|"controller"}: true when the line is
    // that command (applied tells whether the source named was taken); false for any other line.
    static bool ApplyControlLine(const std::string& line, bool& applied);
    // H turns between hands and the controller.
    static void AttachKeys(engine::Host& host);
};

}  // namespace dirudu
