#include "engine/gl/WindowPresenter.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine::gl {

namespace {

KeyCode KeyOf(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_KP_MINUS: return KeyCode::Minus;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_KP_PLUS: return KeyCode::Equals;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    return KeyCode::None;
}

// SDL's buttons 1 (left), 3 (right), 2 (middle) are the engine's 0, 1, 2.
int ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

}  // namespace

WindowPresenter::~WindowPresenter()
{
    if (m_Texture) SDL_DestroyTexture(m_Texture);
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool WindowPresenter::Open(int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("[Renderer] cannot open a window: ") + SDL_GetError());
        return false;
    }
    // The frames come from our own EGL context: the window is drawn by SDL's software renderer, so
    // SDL makes no GL context of its own (a GLX or EGL context of SDL's, current on this thread
    // beside ours, takes our calls or is refused by the X server).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_Window = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_RESIZABLE);
    if (!m_Window) {
        Debug::LogError(std::string("[Renderer] SDL_CreateWindow failed: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_AskedWidth = width;
    m_AskedHeight = height;
    m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Renderer) {
        Debug::LogError(std::string("[Renderer] SDL_CreateRenderer failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool WindowPresenter::Present(const std::vector<uint8_t>& rgba, int width, int height)
{
    if (!m_Renderer) return false;
    if (width < 1 || height < 1 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return PumpEvents();
    if (!m_Texture || width != m_Width || height != m_Height) {
        FitToPicture(width, height);
        if (m_Texture) SDL_DestroyTexture(m_Texture);
        m_Texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        m_Width = width;
        m_Height = height;
        if (!m_Texture) return true;
    }
    const size_t row = static_cast<size_t>(width) * 4;
    m_Flipped.resize(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(m_Flipped.data() + row * static_cast<size_t>(y),
                    rgba.data() + row * static_cast<size_t>(height - 1 - y), row);
    SDL_UpdateTexture(m_Texture, nullptr, m_Flipped.data(), static_cast<int>(row));
    // A picture of another shape keeps its aspect, centred with black bars.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(m_Renderer, &windowWidth, &windowHeight);
    SDL_Rect target{0, 0, windowWidth, windowHeight};
    if (windowWidth > 0 && windowHeight > 0 && static_cast<long>(width) * windowHeight != static_cast<long>(height) * windowWidth) {
        if (static_cast<long>(width) * windowHeight > static_cast<long>(height) * windowWidth) {
            target.h = static_cast<int>(static_cast<long>(windowWidth) * height / width);
            target.y = (windowHeight - target.h) / 2;
        } else {
            target.w = static_cast<int>(static_cast<long>(windowHeight) * width / height);
            target.x = (windowWidth - target.w) / 2;
        }
    }
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
    SDL_RenderCopy(m_Renderer, m_Texture, nullptr, &target);
    SDL_RenderPresent(m_Renderer);
    return PumpEvents();
}

bool WindowPresenter::Size(int& width, int& height) const
{
    if (!m_Window) return false;
    SDL_GetWindowSize(m_Window, &width, &height);
    return width > 0 && height > 0;
}

void WindowPresenter::FitToPicture(int width, int height)
{
    if (m_UserSized) return;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    // As wide as the window is, within the display's free area.
    SDL_Rect usable{0, 0, windowWidth, windowHeight};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(m_Window)), &usable) != 0)
        usable = SDL_Rect{0, 0, windowWidth, windowHeight};
    long fitWidth = std::min(windowWidth, usable.w);
    long fitHeight = fitWidth * height / width;
    if (fitHeight > usable.h) {
        fitHeight = usable.h;
        fitWidth = fitHeight * width / height;
    }
    m_AskedWidth = static_cast<int>(std::max(1L, fitWidth));
    m_AskedHeight = static_cast<int>(std::max(1L, fitHeight));
    if (m_AskedWidth == windowWidth && m_AskedHeight == windowHeight) return;
    SDL_SetWindowSize(m_Window, m_AskedWidth, m_AskedHeight);
    // A window opened taller than the display (a screen of a phone's shape) would keep its top out of
    // sight: one that does not lie within the free area is centred in it.
    int x = 0, y = 0;
    SDL_GetWindowPosition(m_Window, &x, &y);
    if (x < usable.x || y < usable.y || x + m_AskedWidth > usable.x + usable.w || y + m_AskedHeight > usable.y + usable.h)
        SDL_SetWindowPosition(m_Window, usable.x + std::max(0, (usable.w - m_AskedWidth) / 2),
                              usable.y + std::max(0, (usable.h - m_AskedHeight) / 2));
}

bool WindowPresenter::PumpEvents()
{
    // Keys and the mouse go to the engine's input, seen from the next frame on. The mouse's
    // position is in the window's pixels, which may differ from the screen's when a picture of
    // another size is shown.
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
            // The close button (the window manager's delete message) ends the run like a quit.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            if (event.window.event == SDL_WINDOWEVENT_RESIZED &&
                (event.window.data1 != m_AskedWidth || event.window.data2 != m_AskedHeight))
                m_UserSized = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) Input::QueueKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            // The editing keys type as the phone's keyboard does; characters come as text input.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) Input::QueueText("\b");
            if (event.type == SDL_KEYDOWN && !event.key.repeat &&
                (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER))
                Input::QueueText("\n");
            break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int button = ButtonOf(event.button.button); button >= 0)
                Input::QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            Input::QueueMouseMotion(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
            Input::QueueMousePosition(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEWHEEL: Input::QueueScroll(static_cast<float>(event.wheel.y)); break;
        default: break;
        }
    }
    return open;
}

} // namespace engine::gl
