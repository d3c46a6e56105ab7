#pragma once

namespace dirudu {

// The wheel's view template "WheelView": the ring of eight buttons (the pin button second) with
// their highlights, labels, animators and shake effects, the cursor, and a spacing of 45 degrees.
class WheelTemplates {
public:
    static void Register();
};

}  // namespace dirudu
