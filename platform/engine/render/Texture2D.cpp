/*
 * Holds a 2D texture's pixels on the CPU and lets callers read, write, load, encode, resize and
 * copy into them. Pixel and block methods first pass through CheckPixelAccess or CheckBlock, which
 * log the reason for a refusal; the caller then returns an empty or false result. Writing pixels
 * changes just the CPU copy: Apply rebuilds the smaller mip levels on request and raises the
 * update count that tells the renderer to refresh its GPU copy. LoadImage calls Apply itself. A
 * texture made non-readable keeps its pixels but refuses CPU access.
 */
#include "engine/render/Texture2D.h"

#include "engine/app/Debug.h"
#include "engine/render/RenderTexture.h"
#include "imaging/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Both sides must lie between 1 and kMaxSize, inclusive.
bool ValidSize(int width, int height)
{
    return width > 0 && height > 0 && width <= Texture2D::kMaxSize && height <= Texture2D::kMaxSize;
}

std::string Describe(const char* what, const std::string& detail) { return std::string(what) + ": " + detail; }

} // namespace

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, TextureFormat::RGBA32, true) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : Texture(0, 0), m_Linear(linear)
{
    Allocate(width, height, format, mipChain);
}

// Replaces the storage and the base's size together, so the two stay in step; old pixels are
// dropped. A bad size or format leaves an empty 0x0 texture, so callers that want to keep the old
// pixels on failure must check first. The update count is not raised here.
void Texture2D::Allocate(int width, int height, TextureFormat format, bool mipChain)
{
    if (!ValidSize(width, height) || !TextureFormatInfo::IsSupported(format)) {
        Debug::LogError("Texture2D: invalid size " + std::to_string(width) + "x" + std::to_string(height) +
                        " or format " + TextureFormatInfo::Name(format));
        // An unsupported format is replaced by RGBA32, so the storage is never built with one.
        m_Pixels = PixelStorage(0, 0, TextureFormatInfo::IsSupported(format) ? format : TextureFormat::RGBA32, 1);
        SetSize(0, 0);
        return;
    }
    m_Pixels = PixelStorage(width, height, format, mipChain ? PixelStorage::FullMipCount(width, height) : 1);
    SetSize(width, height);
}

// Stops at the first failed test and logs that one alone. Later code relies on a true result: the
// level exists, has pixels and can be addressed pixel by pixel, which compressed formats do not
// allow.
bool Texture2D::CheckPixelAccess(const char* what, int mipLevel) const
{
    if (!m_Readable) {
        Debug::LogError(Describe(what, "texture '" + name() + "' is not readable"));
        return false;
    }
    if (m_Pixels.empty()) {
        Debug::LogError(Describe(what, "texture '" + name() + "' has no pixels"));
        return false;
    }
    if (!m_Pixels.HasPixelAccess()) {
        Debug::LogError(Describe(what, std::string("no pixel access to compressed format ") +
                                           TextureFormatInfo::Name(format())));
        return false;
    }
    if (!m_Pixels.ValidMip(mipLevel)) {
        Debug::LogError(Describe(what, "invalid mip level " + std::to_string(mipLevel)));
        return false;
    }
    return true;
}

bool Texture2D::CheckBlock(const char* what, int x, int y, int w, int h, int mipLevel) const
{
    if (!CheckPixelAccess(what, mipLevel)) return false;
    int lw = m_Pixels.LevelWidth(mipLevel), lh = m_Pixels.LevelHeight(mipLevel);
    // Comparing with lw - w instead of adding x + w avoids integer overflow for huge values; w is
    // already known not to be negative. On a level 8 wide, a block 4 wide may start at 0 to 4.
    // Empty blocks pass, even at x = 8.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > lw - w || y > lh - h) {
        Debug::LogError(Describe(what, "block (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                           std::to_string(w) + ", " + std::to_string(h) + ") is outside the " +
                                           std::to_string(lw) + "x" + std::to_string(lh) + " level"));
        return false;
    }
    return true;
}

// Maps a coordinate outside the level to one inside it by the wrap mode. size must be above zero,
// which the callers ensure through CheckPixelAccess.
int Texture2D::Wrap(int c, int size) const
{
    if (c >= 0 && c < size) return c;
    switch (wrapMode()) {
    // The remainder of a negative number is negative or zero in C++, hence the added size: c = -1
    // with size 4 gives -1, then 3.
    case TextureWrapMode::Repeat: return ((c % size) + size) % size;
    case TextureWrapMode::Mirror: {
        // One period is the row followed by its mirror image, with the edge pixel repeated. For
        // size 4, c = 4 gives 8 - 1 - 4 = 3, and c = -1 becomes 7 and then 0.
        int period = size * 2;
        int m = ((c % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
        // Mirrors once below zero and holds the last pixel beyond that: for size 4, -1 gives 0, -3
        // gives 2, and both -9 and 6 give 3.
        int m = c < 0 ? -c - 1 : c;
        return std::min(m, size - 1);
    }
    case TextureWrapMode::Clamp: break;
    }
    return std::clamp(c, 0, size - 1);
}

// Coordinates outside the level follow the wrap mode and are no error; a refused access returns a
// default Color.
Color Texture2D::GetPixel(int x, int y, int mipLevel) const
{
    if (!CheckPixelAccess("GetPixel", mipLevel)) return {};
    return m_Pixels.GetPixel(Wrap(x, m_Pixels.LevelWidth(mipLevel)), Wrap(y, m_Pixels.LevelHeight(mipLevel)),
                             mipLevel);
}

Color Texture2D::GetPixelBilinear(float u, float v, int mipLevel) const
{
    if (!CheckPixelAccess("GetPixelBilinear", mipLevel)) return {};
    const int w = m_Pixels.LevelWidth(mipLevel), h = m_Pixels.LevelHeight(mipLevel);
    // Pixel centres lie at half steps, so the half is taken off to count from centres. With w = 4,
    // u = 0.5 gives 1.5: an even blend of pixels 1 and 2.
    const float fx = u * static_cast<float>(w) - 0.5f, fy = v * static_cast<float>(h) - 0.5f;
    // floor, not a plain cast, because a cast rounds toward zero: u = 0 gives -0.5, which must
    // become pixel -1 with a weight of 0.5. Wrap then picks the neighbour across the edge.
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    const auto at = [&](int x, int y) { return m_Pixels.GetPixel(Wrap(x, w), Wrap(y, h), mipLevel); };
    const Color bottom = Color::Lerp(at(x0, y0), at(x0 + 1, y0), tx);
    const Color top = Color::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

// Writes wrap like reads: with Repeat, x = -1 changes the last column. Just the given level
// changes; other levels wait for Apply.
void Texture2D::SetPixel(int x, int y, const Color& color, int mipLevel)
{
    if (!CheckPixelAccess("SetPixel", mipLevel)) return;
    m_Pixels.SetPixel(Wrap(x, m_Pixels.LevelWidth(mipLevel)), Wrap(y, m_Pixels.LevelHeight(mipLevel)), mipLevel,
                      color);
}

std::vector<Color> Texture2D::GetPixels(int mipLevel) const
{
    // Checked before the level's size is asked for, since mipLevel may be invalid. The block
    // overload checks again.
    if (!CheckPixelAccess("GetPixels", mipLevel)) return {};
    return GetPixels(0, 0, m_Pixels.LevelWidth(mipLevel), m_Pixels.LevelHeight(mipLevel), mipLevel);
}

// Returns the block row by row, starting at row y. Unlike GetPixel it does not wrap: a block
// reaching outside the level is refused.
std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h, int mipLevel) const
{
    if (!CheckBlock("GetPixels", x, y, w, h, mipLevel)) return {};
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) out.push_back(m_Pixels.GetPixel(x + col, y + row, mipLevel));
    return out;
}

bool Texture2D::SetPixels(std::span<const Color> colors, int mipLevel)
{
    if (!CheckPixelAccess("SetPixels", mipLevel)) return false;
    return SetPixels(0, 0, m_Pixels.LevelWidth(mipLevel), m_Pixels.LevelHeight(mipLevel), colors, mipLevel);
}

bool Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> colors, int mipLevel)
{
    if (!CheckBlock("SetPixels", x, y, w, h, mipLevel)) return false;
    // The count must match exactly and is tested before the first write, so a refused call leaves
    // the texture unchanged.
    if (colors.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        Debug::LogError("SetPixels: " + std::to_string(colors.size()) + " colours for a block of " +
                        std::to_string(w) + "x" + std::to_string(h));
        return false;
    }
    size_t i = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) m_Pixels.SetPixel(x + col, y + row, mipLevel, colors[i++]);
    return true;
}

std::vector<Color32> Texture2D::GetPixels32(int mipLevel) const
{
    if (!CheckPixelAccess("GetPixels32", mipLevel)) return {};
    int w = m_Pixels.LevelWidth(mipLevel), h = m_Pixels.LevelHeight(mipLevel);
    std::vector<Color32> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    // RGBA32 levels already hold four bytes per pixel in Color32's order, so the level is copied
    // whole; other formats are converted pixel by pixel.
    if (format() == TextureFormat::RGBA32) {
        std::memcpy(out.data(), m_Pixels.Level(mipLevel).data(), out.size() * 4);
        return out;
    }
    size_t i = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) out[i++] = Color32(m_Pixels.GetPixel(col, row, mipLevel));
    return out;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors, int mipLevel)
{
    if (!CheckPixelAccess("SetPixels32", mipLevel)) return false;
    return SetPixels32(0, 0, m_Pixels.LevelWidth(mipLevel), m_Pixels.LevelHeight(mipLevel), colors, mipLevel);
}

bool Texture2D::SetPixels32(int x, int y, int w, int h, std::span<const Color32> colors, int mipLevel)
{
    if (!CheckBlock("SetPixels32", x, y, w, h, mipLevel)) return false;
    if (colors.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        Debug::LogError("SetPixels32: " + std::to_string(colors.size()) + " colours for a block of " +
                        std::to_string(w) + "x" + std::to_string(h));
        return false;
    }
    if (format() == TextureFormat::RGBA32) {
        // Bytes in the texture's own order: a byte colour round-trips through Color unchanged.
        std::span<uint8_t> level = m_Pixels.Level(mipLevel);
        const size_t levelWidth = static_cast<size_t>(m_Pixels.LevelWidth(mipLevel));
        // The source rows are packed at width w while the level's rows are levelWidth apart, so
        // the block is copied row by row. At x = 2, y = 3 on a level 8 wide, the first row lands
        // at byte (3 * 8 + 2) * 4 = 104.
        for (int row = 0; row < h; ++row)
            std::memcpy(level.data() + ((static_cast<size_t>(y + row)) * levelWidth + static_cast<size_t>(x)) * 4,
                        colors.data() + static_cast<size_t>(row) * static_cast<size_t>(w), static_cast<size_t>(w) * 4);
        return true;
    }
    size_t i = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) m_Pixels.SetPixel(x + col, y + row, mipLevel, Color(colors[i++]));
    return true;
}

// Gives a view of the storage with its mip levels, not a copy, so it must not be used after the
// storage is replaced, as Allocate does. Compressed formats are allowed, since no single pixel is
// addressed.
std::span<const uint8_t> Texture2D::GetRawTextureData() const
{
    if (!m_Readable) {
        Debug::LogError("GetRawTextureData: texture '" + name() + "' is not readable");
        return {};
    }
    return m_Pixels.Bytes();
}

bool Texture2D::CheckRawTextureSize(const char* caller, size_t size) const
{
    if (!m_Readable) {
        Debug::LogError(std::string(caller) + ": texture '" + name() + "' is not readable");
        return false;
    }
    // The size covers the whole mip chain: 4x4 RGBA32 with full mips needs 64 + 16 + 4 = 84 bytes.
    // The zero test keeps empty data from counting as a match for a texture without pixels.
    const size_t expected = m_Pixels.Bytes().size();
    if (expected == 0 || size != expected) {
        Debug::LogError(std::string(caller) + ": " + std::to_string(size) + " bytes given, " +
                        std::to_string(expected) + " expected for " + std::to_string(width()) + "x" +
                        std::to_string(height()) + " " + TextureFormatInfo::Name(format()) + " with " +
                        std::to_string(mipmapCount()) + " mip levels");
        return false;
    }
    return true;
}

bool Texture2D::LoadRawTextureData(std::span<const uint8_t> data)
{
    if (!CheckRawTextureSize("LoadRawTextureData", data.size())) return false;
    // The check above makes both sizes equal, which this copy depends on. The data brings its own
    // mip levels; Apply with updateMipmaps would overwrite the smaller ones.
    std::memcpy(m_Pixels.Bytes().data(), data.data(), data.size());
    return true;
}

bool Texture2D::SwapRawTextureData(std::vector<uint8_t>& data)
{
    // The check runs first, so on a wrong size the caller's vector is not touched.
    return CheckRawTextureSize("SwapRawTextureData", data.size()) && m_Pixels.SwapBytes(data);
}

// Replaces size, format and pixels with those of an encoded image. Decoding and the size check
// come before Allocate, so a failed load leaves the texture as it was. It also works on a
// non-readable texture.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable)
{
    imaging::ImageFormat kind = imaging::ImageCodec::DetectFormat(bytes);
    // JPEG carries no alpha, so it is decoded to three channels and stored as RGB24; anything else
    // gets four and RGBA32.
    int channels = kind == imaging::ImageFormat::Jpeg ? 3 : 4;
    std::string error;
    auto image = imaging::ImageCodec::Decode(bytes, channels, &error);
    if (!image) {
        Debug::LogError("LoadImage: " + error);
        return false;
    }
    if (!ValidSize(image->width, image->height)) {
        Debug::LogError("LoadImage: image of " + std::to_string(image->width) + "x" + std::to_string(image->height) +
                        " is too large for a texture");
        return false;
    }
    // Read before Allocate replaces the storage, so a texture that had mips keeps having them at
    // the new size.
    bool mipChain = m_Pixels.mipCount() > 1;
    Allocate(image->width, image->height, channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32, mipChain);
    // Decoded rows run top to bottom; texture rows bottom to top.
    std::span<uint8_t> level = m_Pixels.Level(0);
    const size_t stride = image->Stride();
    // For an image 3 rows high, decoded row 0 goes to texture row 2, row 1 stays and row 2 goes to
    // row 0.
    for (int row = 0; row < image->height; ++row) {
        std::memcpy(level.data() + stride * static_cast<size_t>(image->height - 1 - row),
                    image->pixels.data() + stride * static_cast<size_t>(row), stride);
    }
    // Must come before Apply, which refuses a non-readable texture; Apply then takes readability
    // away again if markNonReadable asks for it.
    m_Readable = true;
    Apply(true, markNonReadable);
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    if (!CheckPixelAccess("EncodeToPNG", 0)) return {};
    imaging::Image image;
    image.width = width();
    image.height = height();
    // Single-channel formats become a greyscale PNG from the red value; others get four channels
    // when they have alpha and three when not.
    switch (format()) {
    case TextureFormat::R8:
    case TextureFormat::R16:
    case TextureFormat::RHalf:
    case TextureFormat::RFloat: image.channels = 1; break;
    default: image.channels = TextureFormatInfo::HasAlpha(format()) ? 4 : 3; break;
    }
    image.pixels.resize(image.Stride() * static_cast<size_t>(image.height));
    for (int y = 0; y < height(); ++y) {
        // Image rows run from the top and texture rows from the bottom, so row y is written to
        // height() - 1 - y.
        uint8_t* row = image.pixels.data() + image.Stride() * static_cast<size_t>(height() - 1 - y);
        for (int x = 0; x < width(); ++x) {
            // Colours go through Color32, so formats with more than 8 bits per channel lose
            // precision.
            Color32 c(m_Pixels.GetPixel(x, y, 0));
            uint8_t* p = row + static_cast<size_t>(x) * image.channels;
            p[0] = c.r;
            if (image.channels >= 3) {
                p[1] = c.g;
                p[2] = c.b;
            }
            if (image.channels == 4) p[3] = c.a;
        }
    }
    std::string error;
    auto encoded = imaging::ImageCodec::EncodePng(image, &error);
    if (!encoded) {
        Debug::LogError("EncodeToPNG: " + error);
        return {};
    }
    return std::move(*encoded);
}

// Encodes level 0 with three channels: alpha is dropped, not blended, and a single-channel texture
// is written as RGB too.
std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const
{
    if (!CheckPixelAccess("EncodeToJPG", 0)) return {};
    imaging::Image image;
    image.width = width();
    image.height = height();
    image.channels = 3;
    image.pixels.resize(image.Stride() * static_cast<size_t>(image.height));
    for (int y = 0; y < height(); ++y) {
        uint8_t* row = image.pixels.data() + image.Stride() * static_cast<size_t>(height() - 1 - y);
        for (int x = 0; x < width(); ++x) {
            Color32 c(m_Pixels.GetPixel(x, y, 0));
            row[x * 3 + 0] = c.r;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.b;
        }
    }
    std::string error;
    auto encoded = imaging::ImageCodec::EncodeJpeg(image, quality, &error);
    if (!encoded) {
        Debug::LogError("EncodeToJPG: " + error);
        return {};
    }
    return std::move(*encoded);
}

bool Texture2D::Reinitialize(int width, int height)
{
    // Format and mip setting are read from the current storage before the other overload replaces
    // it.
    return Reinitialize(width, height, format(), m_Pixels.mipCount() > 1);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool hasMipMap)
{
    if (!m_Readable) {
        Debug::LogError("Reinitialize: texture '" + name() + "' is not readable");
        return false;
    }
    // Tested here although Allocate tests the same, because Allocate would empty the texture; this
    // way a refused call keeps the old pixels.
    if (!ValidSize(width, height) || !TextureFormatInfo::IsSupported(format)) {
        Debug::LogError("Reinitialize: invalid size " + std::to_string(width) + "x" + std::to_string(height) +
                        " or format " + TextureFormatInfo::Name(format));
        return false;
    }
    Allocate(width, height, format, hasMipMap);
    return true;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable)
{
    if (!m_Readable) {
        Debug::LogError("Apply: texture '" + name() + "' is not readable");
        return;
    }
    // Runs before readability is dropped and the count raised. Passing false for updateMipmaps
    // keeps levels that the caller filled by hand.
    if (updateMipmaps && m_Pixels.mipCount() > 1) m_Pixels.GenerateMips();
    // The CPU copy stays for the upload and for region copies; only CPU access goes away.
    if (makeNoLongerReadable) m_Readable = false;
    // Pixel writes do not raise the count themselves, so many edits can share a single refresh.
    IncrementUpdateCount();
}

// Copies a rectangle of the active render texture's CPU pixels into level 0. The update count is
// not raised, so the renderer learns of the new pixels through a later Apply.
bool Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps)
{
    Ref<RenderTexture> active = RenderTexture::active();
    if (!active) {
        Debug::LogError("ReadPixels: no active render texture to read from");
        return false;
    }
    const PixelStorage* from = active->cpuPixels();
    if (!from) {
        Debug::LogError("ReadPixels: the active render texture is not created");
        return false;
    }
    // The casts drop fractions toward zero: x = 1.9 reads from column 1.
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // The source may not be empty and must lie fully inside; as in CheckBlock, subtracting avoids
    // overflow.
    if (sx < 0 || sy < 0 || w <= 0 || h <= 0 || sx > from->width() - w || sy > from->height() - h) {
        Debug::LogError("ReadPixels: source rectangle (" + std::to_string(sx) + ", " + std::to_string(sy) + ", " +
                        std::to_string(w) + ", " + std::to_string(h) + ") is outside the " +
                        std::to_string(from->width()) + "x" + std::to_string(from->height()) + " render texture");
        return false;
    }
    if (!CheckBlock("ReadPixels", destX, destY, w, h, 0)) return false;
    if (from->format() == format()) {
        // CheckBlock has already refused compressed formats, so a fixed number of bytes per pixel
        // holds here and rows can be copied as bytes. Differing formats go through Color below.
        int bpp = TextureFormatInfo::BytesPerPixel(format());
        std::span<const uint8_t> src = from->Level(0);
        std::span<uint8_t> dst = m_Pixels.Level(0);
        for (int row = 0; row < h; ++row) {
            std::memcpy(dst.data() + (static_cast<size_t>(destY + row) * width() + destX) * bpp,
                        src.data() + (static_cast<size_t>(sy + row) * from->width() + sx) * bpp,
                        static_cast<size_t>(w) * bpp);
        }
    } else {
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                m_Pixels.SetPixel(destX + col, destY + row, 0, from->GetPixel(sx + col, sy + row, 0));
    }
    if (recalculateMipMaps && m_Pixels.mipCount() > 1) m_Pixels.GenerateMips();
    return true;
}

// Builds an ordinary texture with CPU storage of the given size and records the outside handle
// next to it. A zero handle is refused before anything is created.
Ref<Texture2D> Texture2D::CreateExternalTexture(int width, int height, TextureFormat format, bool mipChain,
                                                bool linear, uintptr_t nativeTexture)
{
    if (nativeTexture == 0) {
        Debug::LogError("Texture2D.CreateExternalTexture: the native texture is null");
        return nullptr;
    }
    Ref<Texture2D> texture = Object::New<Texture2D>(width, height, format, mipChain, linear);
    if (texture) texture->m_External = nativeTexture;
    return texture;
}

void Texture2D::UpdateExternalTexture(uintptr_t nativeTexture)
{
    m_External = nativeTexture;
    // Marks the texture as changed, since the renderer goes by the count.
    IncrementUpdateCount();
}

std::vector<std::string> Texture2D::ResourceExtensions() { return {".png", ".jpg", ".jpeg"}; }

// Starts from a 2x2 placeholder with mips, because LoadImage keeps a mip chain when the texture
// already has one; the placeholder's size and pixels are then replaced.
Ref<Object> Texture2D::LoadResource(const std::string& path, std::vector<uint8_t> bytes)
{
    // A shipped picture is shown at many sizes: it keeps a mip chain and is read trilinearly.
    Ref<Texture2D> texture = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, true);
    texture->SetFilterMode(FilterMode::Trilinear);
    if (!texture->LoadImage(bytes)) {
        Debug::LogError("Texture2D: '" + path + "' is not a PNG or JPEG image");
        // The placeholder is of no use after a failed load, so it is destroyed at once instead of
        // staying behind.
        Object::DestroyImmediate(texture);
        return nullptr;
    }
    const size_t slash = path.find_last_of('/');
    // The name is the part after the last slash, extension included: "ui/star.png" gives
    // "star.png". A path without a slash is used whole.
    texture->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    return texture;
}

} // namespace engine
