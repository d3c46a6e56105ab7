/*
 * Keeps texture sizes from going negative and anisotropy within 0 to 16, and numbers textures from
 * one atomic counter.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Starts at 1, which leaves 0 free to mean no texture; the atomic increment gives textures created
// on different threads different handles.
std::atomic<uintptr_t> s_NextNativeHandle{1};
} // namespace

Texture::Texture(int width, int height)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)), m_NativeHandle(s_NextNativeHandle.fetch_add(1))
{
}

Texture::~Texture() = default;

void Texture::SetSize(int width, int height)
{
    m_Width = std::max(0, width);
    m_Height = std::max(0, height);
}

void Texture::SetFilterMode(FilterMode mode) { m_FilterMode = mode; }

void Texture::SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }

void Texture::SetAnisoLevel(int level)
{
    m_AnisoLevel = std::clamp(level, 0, 16);
}

} // namespace engine
