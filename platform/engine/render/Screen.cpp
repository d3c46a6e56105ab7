/*
 * Holds the screen size and full-screen flag in process-wide atomics, starting at 1920 x 1080 and
 * windowed, so they can be read from any thread without a lock.
 */
#include "engine/render/Screen.h"

#include "engine/app/Debug.h"

#include <atomic>
#include <string>

namespace engine {

namespace {
std::atomic<int> s_Width{1920};
std::atomic<int> s_Height{1080};
std::atomic<bool> s_FullScreen{false};
} // namespace

int Screen::width() { return s_Width.load(); }
int Screen::height() { return s_Height.load(); }
bool Screen::fullScreen() { return s_FullScreen.load(); }

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    // A refused call leaves all three values unchanged.
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        Debug::LogError("Screen.SetResolution: invalid size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    s_Width = width;
    s_Height = height;
    s_FullScreen = fullScreen;
}

} // namespace engine
