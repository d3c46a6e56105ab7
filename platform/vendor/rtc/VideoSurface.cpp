/*
 * Copies a remote user's video into a texture, paced by elapsed time. Update asks the source for
 * the engine, pulls a frame, checks its size, turns its rows over and uploads them; Show runs
 * once, when the texture is first made.
 */
#include "vendor/rtc/VideoSurface.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "vendor/rtc/RtcEngine.h"

namespace vendor {

namespace {
// A larger picture is the peer's fault and is refused.
constexpr int kMaxWidth = 3840;
constexpr int kMaxHeight = 2160;
}  // namespace

void VideoSurface::Update() {
    if (!m_Enable || !m_Source) return;
    m_SinceFetch += engine::Time::deltaTime();
    // Until a texture exists every Update tries for a picture; after that, at 30 fps, one is due
    // after about 0.033 s.
    if (m_Texture && m_SinceFetch < 1.0f / static_cast<float>(m_Fps)) return;
    RtcEngine* rtc = m_Source();
    if (!rtc) return;
    int width = 0;
    int height = 0;
    if (!rtc->GetRemoteVideoFrame(m_Uid, m_Frame, width, height)) return;
    // Reached only when a frame came, so a failed fetch is retried at the next Update. Once a
    // texture exists, a picture refused below waits a full interval.
    m_SinceFetch = 0;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // A 640 x 480 picture has rows of 2560 bytes and needs at least 1228800 bytes; a shorter
    // buffer would be read past its end.
    if (width < 1 || height < 1 || width > kMaxWidth || height > kMaxHeight || m_Frame.size() < row * static_cast<std::size_t>(height))
        return;
    // Rows arrive top first; a texture's row 0 is its bottom.
    m_Flipped.resize(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(m_Frame.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)), row,
                    m_Flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    if (!m_Texture) {
        engine::Debug::Log("[VideoSurface] first picture of uid " + std::to_string(m_Uid) + ": " + std::to_string(width) + " x " +
                           std::to_string(height));
        m_Texture = engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
        Show();
    } else if (m_Texture->width() != width || m_Texture->height() != height) {
        // The same texture object stays in use, so Show need not run again.
        m_Texture->Reinitialize(width, height);
    }
    m_Texture->LoadRawTextureData(std::span<const std::uint8_t>(m_Flipped.data(), m_Flipped.size()));
    m_Texture->Apply();
}

void VideoSurface::Show() {
    if (const engine::Ref<engine::RawImage> image = GetComponent<engine::RawImage>()) {
        image->SetTexture(m_Texture);
        return;
    }
    if (const engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>())
        if (const engine::Ref<engine::Material> material = renderer->material()) material->SetMainTexture(m_Texture);
}

void VideoSurface::OnDestroy() {
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Texture = nullptr;
}

}  // namespace vendor
