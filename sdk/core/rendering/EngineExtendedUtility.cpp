/*
 * Makes a render texture in one call: settings first, then Create, and the caller gets either a
 * created texture or null.
 */
#include "sdk/core/rendering/EngineExtendedUtility.h"

#include "engine/core/Object.h"
#include "engine/render/QualitySettings.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

engine::Ref<engine::RenderTexture> EngineExtendedUtility::CreateRenderTexture(int width, int height, int depth,
                                                                              engine::RenderTextureFormat format,
                                                                              bool usequaAnti) {
    const bool linear = engine::QualitySettings::activeColorSpace() == engine::ColorSpace::Linear;
    engine::Ref<engine::RenderTexture> texture = engine::Object::New<engine::RenderTexture>(
        width, height, depth, format,
        linear ? engine::RenderTextureReadWrite::sRGB : engine::RenderTextureReadWrite::Default);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    const int samples = engine::QualitySettings::antiAliasing();
    // Zero samples means the project has anti-aliasing off, so the texture keeps its own default.
    if (samples > 0 && usequaAnti) texture->SetAntiAliasing(samples);
    if (!texture->Create()) {
        ZVDebugger::Error("[EngineExtendedUtility] Can not create a render texture of {0}x{1}.", width, height);
        // The engine object already exists although Create failed, so it is destroyed here; the
        // caller receives only null and could not release it.
        engine::Object::Destroy(texture);
        return {};
    }
    return texture;
}

}  // namespace dirudu
