#include "engine/gl/WindowPresenter.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace engine::gl {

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
    m_Window = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, 0);
    if (!m_Window) {
        Debug::LogError(std::string("[Renderer] SDL_CreateWindow failed: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_Renderer = SDL_CreateRenderer(m_Window, -1, 0);
    if (!m_Renderer) {
        Debug::LogError(std::string("[Renderer] SDL_CreateRenderer failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool WindowPresenter::Present(const std::vector<uint8_t>& rgba, int width, int height)
{
    if (!m_Renderer) return false;
    if (!m_Texture || width != m_Width || height != m_Height) {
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
    SDL_RenderClear(m_Renderer);
    SDL_RenderCopy(m_Renderer, m_Texture, nullptr, nullptr);
    SDL_RenderPresent(m_Renderer);
    // Only the close request is taken here; other events stay for the input area.
    SDL_PumpEvents();
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) <= 0;
}

} // namespace engine::gl
