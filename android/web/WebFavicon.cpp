/*
 * Turns a page icon into a sprite for the caller. Update picks the source, and for a bitmap Decode
 * fetches the raw bytes, then either reloads the caller's texture or builds a new sprite through
 * Rescale. The caller's reference is both input and output, so passing the same one each time is
 * what allows reuse.
 */
#include "android/web/WebFavicon.h"

#include <cstdint>
#include <span>
#include <vector>

#include "android/web/NativeBitmapHelper.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "imaging/ImageCodec.h"

namespace dirudu {

namespace {

// The texture's pixels resampled to size x size.
void Rescale(engine::Texture2D& texture, int size) {
    const std::vector<engine::Color32> pixels = texture.GetPixels32();
    // The codec's image has four bytes per pixel in the order r, g, b, a: pixel 2 fills bytes 8 to
    // 11.
    imaging::Image image{texture.width(), texture.height(), 4, std::vector<std::uint8_t>(pixels.size() * 4)};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        image.pixels[i * 4] = pixels[i].r;
        image.pixels[i * 4 + 1] = pixels[i].g;
        image.pixels[i * 4 + 2] = pixels[i].b;
        image.pixels[i * 4 + 3] = pixels[i].a;
    }
    const imaging::Image scaled = imaging::ImageCodec::Resize(image, size, size);
    // When resizing yields nothing, the texture keeps its decoded pixels and size.
    if (scaled.pixels.empty()) return;
    std::vector<engine::Color32> out(static_cast<std::size_t>(size) * size);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = engine::Color32(scaled.pixels[i * 4], scaled.pixels[i * 4 + 1], scaled.pixels[i * 4 + 2],
                                 scaled.pixels[i * 4 + 3]);
    // The texture takes its new size before the pixels are set, because the array holds size *
    // size entries: 22500 for 150.
    texture.Reinitialize(size, size, texture.format(), false);
    texture.SetPixels32(out);
    texture.SetFilterMode(engine::FilterMode::Trilinear);
    texture.Apply();
}

}  // namespace

bool WebFavicon::Update(engine::Ref<engine::Sprite>& iconSprite) {
    // A bitmap is decoded anew on each call, as the result is kept only in the caller's reference.
    // The ready sprite below is shared with the caller, and the sprite it replaces is not
    // destroyed.
    if (m_jFavicon) {
        Decode(iconSprite, m_jFavicon);
        return true;
    }
    if (m_IconSprite) {
        iconSprite = m_IconSprite;
        return true;
    }
    return false;
}

void WebFavicon::Decode(engine::Ref<engine::Sprite>& iconSprite, const phone::JavaObject& bitmap) {
    const int width = bitmap.Call<std::int32_t>("getWidth");
    const int height = bitmap.Call<std::int32_t>("getHeight");
    const std::vector<std::uint8_t> bytes = NativeBitmapHelper::getBitmapRawData(bitmap);
    // The test is against the bitmap's own size. A sprite resampled here is 150 x 150, so a 150 x
    // 150 bitmap reloads it in place, while a 64 x 64 one gets a new sprite each time.
    if (iconSprite && iconSprite->texture() && iconSprite->texture()->width() == width &&
        iconSprite->texture()->height() == height) {
        iconSprite->texture()->LoadImage(bytes);
        return;
    }
    // The old sprite is destroyed for every holder, so other copies of this reference must not be
    // used afterwards.
    if (iconSprite) engine::Object::Destroy(iconSprite);
    iconSprite = nullptr;
    engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(1, 1, engine::TextureFormat::ARGB32, false);
    texture->LoadImage(bytes);
    Rescale(*texture, ICON_SIZE);
    // The size comes from the texture and not from ICON_SIZE, so the rect still fits when Rescale
    // left the texture as it was.
    iconSprite = engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                                static_cast<float>(texture->height())),
                                        engine::Vector2(0.5f, 0.5f));
}

}  // namespace dirudu
