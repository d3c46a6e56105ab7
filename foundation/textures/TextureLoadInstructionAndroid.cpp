#include "foundation/textures/TextureLoadInstructionAndroid.h"

#include <exception>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "foundation/text/ExceptionText.h"
#include "phone/JavaClass.h"

namespace dirudu {

namespace {

std::string RemoveAll(std::string text, const std::string& part) {
    std::size_t at = 0;
    while ((at = text.find(part, at)) != std::string::npos) text.erase(at, part.size());
    return text;
}

}  // namespace

TextureLoadInstructionAndroid::TextureLoadInstructionAndroid(std::string uri, TextureSize referenceSize,
                                                             std::string cachePoolName)
    : m_Uri(std::move(uri)), m_CachePoolName(std::move(cachePoolName)), m_ReferenceSize(referenceSize) {
    m_PathName = m_Uri.starts_with("file://") ? RemoveAll(m_Uri, "file://") : m_Uri;
    m_OnExecute = [path = m_PathName, size = m_ReferenceSize] {
        phone::JavaClass helper(BITMAP_HELPER_CLASS);
        return helper.CallStatic<phone::JavaObject>("loadSampledBitmap", path, static_cast<std::int32_t>(size.width),
                                                    static_cast<std::int32_t>(size.height));
    };
    OnPostExecute = [this](AndroidRunnableInstruction<phone::JavaObject>&) { OnPostExecuteCallback(); };
    // Decodes are independent: many at once (an album's thumbnails) run side by side.
    StartParallel();
}

TextureLoadInstructionAndroid::~TextureLoadInstructionAndroid() = default;

void TextureLoadInstructionAndroid::OnPostExecuteCallback() {
    const phone::JavaObject& bitmap = Result();
    if (!bitmap) {
        m_Error = "NotFound";
        return;
    }
    const phone::JavaBytes raw = bitmap.Call<phone::JavaBytes>("getRawData");
    const std::int32_t width = bitmap.Call<std::int32_t>("getWidth");
    const std::int32_t height = bitmap.Call<std::int32_t>("getHeight");
    if (width <= 0 || height <= 0 || width > engine::Texture2D::kMaxSize || height > engine::Texture2D::kMaxSize) {
        m_Error = "Invalid bitmap size " + std::to_string(width) + "x" + std::to_string(height);
        return;
    }
    engine::Ref<engine::Texture2D> texture =
        engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    SharedTexture shared = SharedTexture::Adopt(texture);
    if (!texture || !texture->LoadRawTextureData(raw)) {
        m_Error = "Invalid bitmap data";
        return;
    }
    texture->Apply();
    m_Texture = std::move(shared);
}

std::optional<std::string> TextureLoadInstructionAndroid::Error() {
    if (std::exception_ptr failure = Exception()) return ExceptionText(failure, "unknown failure");
    if (m_Error.empty()) return std::nullopt;
    return m_Error;
}

}  // namespace dirudu
