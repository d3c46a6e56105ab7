#pragma once

namespace dirudu {

// The built-in applications' windows and the small feature modules of the home shell: their
// contents in the window content registry, their modules in the module registry and their
// templates. app/dirudu registers them at start-up; the tests do too.
class FeatureWindows {
public:
    static void Register();
};

}  // namespace dirudu
