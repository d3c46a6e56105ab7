/*
 * Draws a still picture once, at construction, and places it in the default frame of the timed
 * provider it derives from, so no drawing is repeated per frame.
 */
#include "sdk/capture/EditorFrameProvider.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "sdk/capture/ExtraFrameBlender.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

EditorFrameProvider::EditorFrameProvider() : NullDataFrameProvider(30) {
    engine::Ref<engine::Texture2D> card = engine::Resources::Load<engine::Texture2D>(DefaultTexturePath);
    engine::Ref<engine::Shader> shader = engine::Resources::Load<engine::Shader>(ExtraFrameBlender::BackgroundShaderPath);
    // Without the card or the shader the object still stands, but its default frame gets no
    // texture and GetFrameInfo returns a default-made resolution.
    if (!card || !shader) {
        ZVDebugger::Error("[CaptureContext] The editor's camera picture is missing.");
        return;
    }
    m_Picture = engine::Object::New<engine::RenderTexture>(card->width(), card->height(), 24);
    engine::Graphics::Blit(card, m_Picture, engine::Object::New<engine::Material>(shader));
    m_DefaultFrame.textureType = TextureType::RGB;
    m_DefaultFrame.textures = {m_Picture};
}

EditorFrameProvider::~EditorFrameProvider() {
    // Comes before the picture is destroyed, because the default frame still refers to that
    // texture.
    Release();
    if (m_Picture) engine::Object::Destroy(m_Picture);
}

NativeResolution EditorFrameProvider::GetFrameInfo() {
    return m_Picture ? NativeResolution(m_Picture->width(), m_Picture->height()) : NativeResolution();
}

}  // namespace dirudu
