// How the engine's texture formats reach GL: internal formats, swizzles and conversions.
#include "engine/gl/GlBackend.h"

namespace engine::gl {

// The bytes GL reads for a w x h level in this format, rows packed (unpack alignment 1).
size_t UploadBytes(const GlFormat& f, int width, int height)
{
    size_t components = 4;
    if (f.format == GL_RED) components = 1;
    else if (f.format == GL_RG) components = 2;
    else if (f.format == GL_RGB) components = 3;
    size_t pixel = components;
    if (f.type == GL_HALF_FLOAT) pixel = components * 2;
    else if (f.type == GL_FLOAT) pixel = components * 4;
    else if (f.type == GL_UNSIGNED_SHORT_5_6_5) pixel = 2;
    return pixel * static_cast<size_t>(width) * static_cast<size_t>(height);
}

// GL reads client pixels after the unpack state: packed rows from the start of the pointer, no
// buffer bound in its place. Set before every upload, as another user of the context may leave
// its own.
void ResetUnpackState()
{
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, 0);
    glPixelStorei(GL_UNPACK_SKIP_IMAGES, 0);
}

namespace {

// A format GL takes as it is, with the swizzle that gives its channels their meaning.
struct NativeFormat {
    TextureFormat format;
    GLenum internal;
    GLenum layout;
    GLenum type;
    GLint swizzle[4];
    // A render target of it is drawn as RGBA8 and converted.
    bool targetConverts;
    // A render target keeps the swizzle (one-channel alpha reads as alpha there too).
    bool targetSwizzles;
};

constexpr GLint R = GL_RED, G = GL_GREEN, B = GL_BLUE, A = GL_ALPHA, ONE = GL_ONE;
constexpr GLenum kByte = GL_UNSIGNED_BYTE;

constexpr NativeFormat kNativeFormats[] = {
    {TextureFormat::RGBA32, GL_RGBA8, GL_RGBA, kByte, {R, G, B, A}, false, false},
    {TextureFormat::RGB24, GL_RGB8, GL_RGB, kByte, {R, G, B, A}, true, false},
    {TextureFormat::ARGB32, GL_RGBA8, GL_RGBA, kByte, {G, B, A, R}, true, false},
    {TextureFormat::BGRA32, GL_RGBA8, GL_RGBA, kByte, {B, G, R, A}, true, false},
    {TextureFormat::R8, GL_R8, GL_RED, kByte, {R, R, R, ONE}, false, false},
    {TextureFormat::Alpha8, GL_R8, GL_RED, kByte, {ONE, ONE, ONE, R}, false, true},
    {TextureFormat::RG16, GL_RG8, GL_RG, kByte, {R, G, B, A}, false, false},
    {TextureFormat::RHalf, GL_R16F, GL_RED, GL_HALF_FLOAT, {R, G, B, A}, false, false},
    {TextureFormat::RGHalf, GL_RG16F, GL_RG, GL_HALF_FLOAT, {R, G, B, A}, false, false},
    {TextureFormat::RGBAHalf, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, {R, G, B, A}, false, false},
    {TextureFormat::RFloat, GL_R32F, GL_RED, GL_FLOAT, {R, G, B, A}, false, false},
    {TextureFormat::RGFloat, GL_RG32F, GL_RG, GL_FLOAT, {R, G, B, A}, false, false},
    {TextureFormat::RGBAFloat, GL_RGBA32F, GL_RGBA, GL_FLOAT, {R, G, B, A}, false, false},
    {TextureFormat::RGB565, GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, {R, G, B, A}, false, false},
};

} // namespace

GlFormat FormatOf(TextureFormat format, bool renderTarget)
{
    GlFormat f;
    const auto native = std::find_if(std::begin(kNativeFormats), std::end(kNativeFormats),
                                     [&](const NativeFormat& n) { return n.format == format; });
    if (native == std::end(kNativeFormats) || (renderTarget && native->targetConverts)) {
        f.convert = true;
        return f;
    }
    f.internal = native->internal;
    f.format = native->layout;
    f.type = native->type;
    f.floating = native->type == GL_HALF_FLOAT || native->type == GL_FLOAT;
    if (!renderTarget || native->targetSwizzles)
        std::copy(std::begin(native->swizzle), std::end(native->swizzle), f.swizzle);
    return f;
}

// Byte layouts GL cannot take are sent as RGBA8.
std::vector<uint8_t> ConvertToRgba8(const PixelStorage& pixels, int mip)
{
    const int w = pixels.LevelWidth(mip), h = pixels.LevelHeight(mip);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            PixelStorage::Encode(TextureFormat::RGBA32, pixels.GetPixel(x, y, mip),
                                 out.data() + (static_cast<size_t>(y) * w + x) * 4);
    return out;
}

GLenum CompareOf(int value)
{
    switch (static_cast<CompareFunction>(value)) {
    case CompareFunction::Never: return GL_NEVER;
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::LessEqual: return GL_LEQUAL;
    case CompareFunction::Greater: return GL_GREATER;
    case CompareFunction::NotEqual: return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual: return GL_GEQUAL;
    case CompareFunction::Disabled:
    case CompareFunction::Always: return GL_ALWAYS;
    }
    return GL_LEQUAL;
}

} // namespace engine::gl
