#pragma once

namespace engine {

// Size of the screen the cameras without a target draw to: the window, or the off-screen
// frame of a headless run. Resolution changes take effect at the next frame.
class Screen {
public:
    static int width();
    static int height();
    static float dpi() { return 96.0f; }
    // Sizes from 1 to 16384; other values are logged and refused.
    static void SetResolution(int width, int height, bool fullScreen = false);
    static bool fullScreen();
};

} // namespace engine
