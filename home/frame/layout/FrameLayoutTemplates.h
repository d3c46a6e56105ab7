#pragma once

namespace dirudu {

// The slot layouts' view template: "HomeFrame/FrameHolder", the placeholder of one free slot
// shown in edit mode, a faint quad of the home wall's cell size facing the wearer.
class FrameLayoutTemplates {
public:
    static constexpr const char* FRAME_HOLDER = "HomeFrame/FrameHolder";
    static constexpr float CELL_SIZE = 0.172f;

    static void Register();
};

}  // namespace dirudu
