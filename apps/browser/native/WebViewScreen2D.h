#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The flat screen of a page: owns the external GL texture the Android container draws the page
// into, shown by the renderer's material. Main thread.
class WebViewScreen2D : public engine::Behaviour {
public:
    // Replaces the texture: a new GL texture of the Android side under an engine texture of the size.
    void Init(int width, int height);
    void Release();

    const engine::Ref<engine::Texture2D>& MainTexture() const { return m_Texture; }
    std::int32_t TextureId() const { return m_TextureId; }

    engine::Ref<engine::MeshRenderer> m_Renderer;

    void OnDestroy() override { Release(); }

private:
    engine::Ref<engine::Texture2D> m_Texture;
    std::int32_t m_TextureId = 0;
};

}  // namespace dirudu
