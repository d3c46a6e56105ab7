/*
 * Holds the two layers a flat page is shown through: a GL texture number obtained from the Android
 * side, and an engine texture wrapped around it that becomes the material's main texture. Init
 * begins with Release, so it can be called again for another size. A failure on the Android side
 * is logged and leaves the number 0 and the engine texture null.
 */
#include "apps/browser/native/WebViewScreen2D.h"

#include "apps/browser/native/NativeGLHelper.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/JavaException.h"

namespace dirudu {

void WebViewScreen2D::Init(int width, int height) {
    Release();
    try {
        m_TextureId = NativeGLHelper::CreateOESTexture();
    } catch (const phone::JavaException& e) {
        // Without the phone's texture the page has nothing to draw into; the view works on without it.
        ZVLogger::Error("[WebViewScreen2D] createTexture error:" + std::string(e.what()));
        m_TextureId = 0;
    }
    if (m_TextureId != 0)
        m_Texture = engine::Texture2D::CreateExternalTexture(width, height, engine::TextureFormat::RGBA32, false, true,
                                                             static_cast<std::uintptr_t>(m_TextureId));
    if (m_Texture) m_Texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    // Runs after a failed creation too: m_Texture is null then, which takes the destroyed texture
    // out of the material.
    if (m_Renderer && m_Renderer->material()) m_Renderer->material()->SetMainTexture(m_Texture);
}

void WebViewScreen2D::Release() {
    // The engine texture goes before the GL texture it wraps.
    if (m_Texture) engine::Object::DestroyImmediate(m_Texture);
    m_Texture = nullptr;
    if (m_TextureId != 0) {
        const std::int32_t texture = m_TextureId;
        // Cleared before the call, so a deletion that throws is not tried again by the next
        // Release.
        m_TextureId = 0;
        try {
            NativeGLHelper::DestroyOESTexture(texture);
        } catch (const phone::JavaException& e) {
            ZVLogger::Error("[WebViewScreen2D] deleteTexture error:" + std::string(e.what()));
        }
    }
}

}  // namespace dirudu
