/*
 * Start checks the URI and sends a texture request, and nothing calls back when it ends:
 * keepWaiting polls the request and, on the first poll after it is done, takes the texture,
 * resamples it if needed and stores it. Someone must therefore keep polling for the texture to
 * appear. A failed download also ends the wait, with the texture left empty.
 */
#include "apps/photos/photo/ImageLoadInstructionDefault.h"

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/Uri.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "imaging/ImageCodec.h"

namespace dirudu::photo {

namespace {

// The texture's pixels resampled to width x height, as a new trilinear texture with mipmaps.
engine::Ref<engine::Texture2D> Rescaled(const engine::Ref<engine::Texture2D>& source, int width, int height) {
    imaging::Image image;
    image.width = source->width();
    image.height = source->height();
    image.channels = 4;
    const std::vector<engine::Color32> pixels = source->GetPixels32();
    image.pixels.reserve(pixels.size() * 4);
    // The codec takes interleaved bytes, four to a pixel: pixel 2 fills bytes 8 to 11. The loop
    // after the resize reads them back by the same rule.
    for (const engine::Color32& pixel : pixels) image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    const imaging::Image scaled = imaging::ImageCodec::Resize(image, width, height);
    // A failed resize gives no texture, and the loop below may then not index the scaled bytes.
    if (!scaled.IsValid()) return nullptr;
    std::vector<engine::Color32> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = engine::Color32(scaled.pixels[i * 4], scaled.pixels[i * 4 + 1], scaled.pixels[i * 4 + 2],
                                 scaled.pixels[i * 4 + 3]);
    engine::Ref<engine::Texture2D> texture =
        engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, true);
    texture->SetPixels32(out);
    texture->SetFilterMode(engine::FilterMode::Trilinear);
    texture->Apply(true);
    return texture;
}

}  // namespace

ImageLoadInstructionDefault::ImageLoadInstructionDefault(std::string uriString, int width, int height,
                                                         std::string cacheName)
    : ImageLoadInstruction(std::move(uriString), std::move(cacheName)), m_Width(width), m_Height(height) {}

ImageLoadInstructionDefault::~ImageLoadInstructionDefault() = default;

void ImageLoadInstructionDefault::Start() {
    SetState(StateEnum::RUNNING);
    const std::optional<engine::Uri> uri = engine::Uri::TryParse(Uri());
    if (!uri) {
        engine::Debug::LogError("[ImageLoadInstructionDefault] malformed URI \"" + Uri() + "\"");
        SetState(StateEnum::FAILED);
        return;
    }
    // Other schemes end here without a request; the state makes keepWaiting return false, so the
    // executor frees the place on its next Update.
    if (uri->Scheme != "file") {
        SetState(StateEnum::FAILED);
        return;
    }
    m_Request = engine::WebRequest::Get(uri->AbsoluteUri);
    m_Request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerTexture>());
    m_Request->SendWebRequest();
}

bool ImageLoadInstructionDefault::keepWaiting() {
    if (State() == StateEnum::ABORTED || State() == StateEnum::FAILED) return false;
    // Runs before the answer is given, so that the texture is already in place when a waiter first
    // sees false.
    UpdateTexture();
    // With no request yet, as for a load still queued, the answer is to keep waiting.
    return !m_Request || !m_Request->isDone();
}

void ImageLoadInstructionDefault::UpdateTexture() {
    // The executor and each watching monitor poll the same load, so m_TextureSet lets the content
    // be taken once. It is set before the content is read, so an empty result is not tried again.
    if (!m_Request || !m_Request->isDone() || !m_Request->error().empty() || m_TextureSet) return;
    m_TextureSet = true;
    engine::Ref<engine::Texture2D> downloaded = engine::DownloadHandlerTexture::GetContent(*m_Request);
    if (!downloaded) return;
    // A width or height of 0 or less keeps the file's own size, and a picture that already fits
    // skips the resample.
    if (m_Width > 0 && m_Height > 0 && (downloaded->width() != m_Width || downloaded->height() != m_Height)) {
        engine::Ref<engine::Texture2D> scaled = Rescaled(downloaded, m_Width, m_Height);
        // The full-size texture is replaced by the resampled one, so it is destroyed here instead
        // of being handed to SharedTexture.
        engine::Object::DestroyImmediate(downloaded);
        downloaded = scaled;
    }
    SetTexture(SharedTexture::Adopt(downloaded));
}

}  // namespace dirudu::photo
