#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::gl {

// Shows the off-screen frame in an SDL2 window: the frame is copied into a streaming texture of
// the window's software renderer each frame, shown whole and keeping its aspect. The window takes
// the shape of the picture until its user sizes it.
class WindowPresenter {
public:
    WindowPresenter() = default;
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // False (logged) when no window can be opened (no display).
    bool Open(int width, int height);
    // rgba: rows from the bottom. False once the window was asked to close. Also hands the
    // window's key and mouse events to the engine's input.
    bool Present(const std::vector<uint8_t>& rgba, int width, int height);
    // The window's size in its own pixels (the mouse's space).
    bool Size(int& width, int& height) const;

private:
    bool PumpEvents();
    void FitToPicture(int width, int height);

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Texture* m_Texture = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    // The size this window last asked for; a resize to another is its user's.
    int m_AskedWidth = 0;
    int m_AskedHeight = 0;
    bool m_UserSized = false;
    std::vector<uint8_t> m_Flipped;
};

} // namespace engine::gl
