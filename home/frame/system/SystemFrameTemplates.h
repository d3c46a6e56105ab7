#pragma once

namespace dirudu {

// The view templates of the system frames that carry elements of their own, each the plain
// system panel of its block with its view and a world-space canvas of its elements in front.
class SystemFrameTemplates {
public:
    // Canvas pixels to metres.
    static constexpr float CANVAS_SCALE = 0.001f;
    static void Register();
};

}  // namespace dirudu
