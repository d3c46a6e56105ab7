#pragma once

#include <string>

namespace dirudu {

// Simulator tooling for scripts and control files: {"event":"aim","at":"Block Puzzle"} turns the
// simulated controller so that the laser points at the element of that name in the scene, so a
// script need not carry angles that move whenever the home's layout does. The element is an app
// icon or a wall frame of that label, else an active scene object of that name, else a text
// showing exactly that; of several, the one nearest to where the laser points now. A name
// "parent/child" is also the active object whose own and parents' names end so. The turn is
// taken again a few frames later, once the pointer has followed, to settle it. Main thread.
class ControllerAim {
public:
    static constexpr const char* AIM = "aim";

    // True when the line is the aim command (applied tells whether an element was found).
    static bool ApplyControlLine(const std::string& line, bool& applied);
    // Turns the controller towards the element now; false, logged, when nothing bears the name or
    // no laser is up.
    static bool AimAt(const std::string& name);
};

}  // namespace dirudu
