#pragma once

namespace dirudu {

// The built-in applications' windows and the small feature modules of the home shell: their
// contents in the window content registry and their modules in the module registry, and their
// templates, which belong to the running host and so are registered once it exists. app/dirudu
// registers both at start-up; the tests do too.
class FeatureWindows {
public:
    static void Register();
    static void RegisterTemplates();
};

}  // namespace dirudu
