#pragma once

namespace dirudu {

// Developer mode's templates (the keypad, the debug settings page, the glasses information view
// and preview, the 3DoF test rig) and the test hooks of the status bar's hidden entry.
class DebugToolTemplates {
public:
    static void Register();
};

}  // namespace dirudu
