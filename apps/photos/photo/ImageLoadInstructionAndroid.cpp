/*
 * Start hands the decode to a background request, and when that is done a callback turns the
 * bitmap's bytes into a texture. The waiting side polls keepWaiting, which follows the request and
 * not the state, so the state stays RUNNING after the end. A caller tells success from failure by
 * Texture and Error.
 */
#include "apps/photos/photo/ImageLoadInstructionAndroid.h"

#include <cstring>
#include <exception>
#include <stdexcept>
#include <vector>

#include "apps/photos/photo/NativeBitmapInfo.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "engine/core/Object.h"
#include "engine/math/Color32.h"
#include "foundation/text/ExceptionText.h"
#include "engine/render/Texture2D.h"

namespace dirudu::photo {

// The request made here has no work yet; it is there so that keepWaiting and Error can use
// m_Request before Start replaces it.
ImageLoadInstructionAndroid::ImageLoadInstructionAndroid(bool isImage, std::string uri, int width, int height,
                                                         std::string cacheName)
    : ImageLoadInstruction(std::move(uri), std::move(cacheName)),
      m_Request(std::make_unique<AndroidRunnableInstruction<phone::JavaObject>>()),
      m_Width(width),
      m_Height(height),
      m_IsImage(isImage) {}

ImageLoadInstructionAndroid::~ImageLoadInstructionAndroid() = default;

void ImageLoadInstructionAndroid::Start() {
    SetState(StateEnum::RUNNING);
    // The bridge is taken here, on the main thread; the background work only calls it.
    std::shared_ptr<NativeGalleryDataProvider> provider;
    if (std::shared_ptr<PhotoFacade> facade = PhotoFacade::GetInstance()) provider = facade->GetGalleryDataProvider();
    // The work captures copies of the URI, the kind and the size instead of this load, so the pool
    // thread reads none of its fields.
    m_Request = std::make_unique<AndroidRunnableInstruction<phone::JavaObject>>(
        [provider, isImage = m_IsImage, uri = Uri(), width = m_Width, height = m_Height] {
            // Thrown inside the work and not from Start, so a missing gallery becomes a failure of
            // the request, which Error reads.
            if (!provider) throw std::runtime_error("the photo module has no gallery");
            return isImage ? provider->LoadBitmap(uri, width, height, false)
                           : provider->LoadThumbnail(uri, width, height, false);
        });
    m_Request->OnPostExecute = [this](AndroidRunnableInstruction<phone::JavaObject>&) { OnPostExecuteCallback(); };
    // Each load decodes on a pool thread of its own, so a page of thumbnails decodes side by side.
    m_Request->StartParallel();
}

bool ImageLoadInstructionAndroid::keepWaiting() {
    // A load aborted in the queue never started its request, so the state has to answer before the
    // request is asked.
    if (State() == StateEnum::ABORTED) return false;
    return m_Request->keepWaiting();
}

void ImageLoadInstructionAndroid::OnPostExecuteCallback() {
    const phone::JavaObject info = NativeBitmapInfo::CreateFromBitmap(m_Request->Result());
    if (!info) {
        m_Error = "NotFound";
        return;
    }
    const phone::JavaBytes raw = info.Call<phone::JavaBytes>("getRawData");
    const std::int32_t width = info.Call<std::int32_t>("getWidth");
    const std::int32_t height = info.Call<std::int32_t>("getHeight");
    // Both sides must be positive before the casts to an unsigned type, and the byte count must
    // match exactly, as the copy and the texture below rely on it: 200x100 needs 80000 bytes at
    // four per pixel.
    if (width <= 0 || height <= 0 || width > engine::Texture2D::kMaxSize || height > engine::Texture2D::kMaxSize ||
        raw.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        m_Error = "Invalid bitmap " + std::to_string(width) + "x" + std::to_string(height) + " with " +
                  std::to_string(raw.size()) + " bytes";
        return;
    }
    // The bitmap's bytes go straight into the mipmapped texture; no staging texture in between.
    std::vector<engine::Color32> pixels(raw.size() / 4);
    // Copies whole pixels at once, which needs Color32 to be four packed bytes in the order the
    // bitmap gives them.
    std::memcpy(pixels.data(), raw.data(), raw.size());
    engine::Ref<engine::Texture2D> texture =
        engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, true);
    texture->SetPixels32(pixels);
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply(true);
    SetTexture(SharedTexture::Adopt(texture));
}

std::optional<std::string> ImageLoadInstructionAndroid::Error() const {
    // A failure of the request goes before m_Error, which holds what the callback found wrong with
    // the bitmap.
    if (std::exception_ptr failure = m_Request->Exception()) return ExceptionText(failure, "unknown failure");
    if (m_Error.empty()) return std::nullopt;
    return m_Error;
}

}  // namespace dirudu::photo
