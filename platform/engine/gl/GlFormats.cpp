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

GlFormat FormatOf(TextureFormat format, bool renderTarget)
{
    GlFormat f;
    switch (format) {
    case TextureFormat::RGBA32: break;
    case TextureFormat::RGB24:
        if (renderTarget) {
            f.convert = true;
        } else {
            f.internal = GL_RGB8;
            f.format = GL_RGB;
        }
        break;
    case TextureFormat::ARGB32:
        if (renderTarget) {
            f.convert = true;
        } else {
            f.swizzle[0] = GL_GREEN;
            f.swizzle[1] = GL_BLUE;
            f.swizzle[2] = GL_ALPHA;
            f.swizzle[3] = GL_RED;
        }
        break;
    case TextureFormat::BGRA32:
        if (renderTarget) {
            f.convert = true;
        } else {
            f.swizzle[0] = GL_BLUE;
            f.swizzle[2] = GL_RED;
        }
        break;
    case TextureFormat::R8:
        f.internal = GL_R8;
        f.format = GL_RED;
        if (!renderTarget) f.swizzle[1] = f.swizzle[2] = GL_RED, f.swizzle[3] = GL_ONE;
        break;
    case TextureFormat::Alpha8:
        f.internal = GL_R8;
        f.format = GL_RED;
        f.swizzle[0] = f.swizzle[1] = f.swizzle[2] = GL_ONE;
        f.swizzle[3] = GL_RED;
        break;
    case TextureFormat::RG16:
        f.internal = GL_RG8;
        f.format = GL_RG;
        break;
    case TextureFormat::RHalf:
        f.internal = GL_R16F;
        f.format = GL_RED;
        f.type = GL_HALF_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGHalf:
        f.internal = GL_RG16F;
        f.format = GL_RG;
        f.type = GL_HALF_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGBAHalf:
        f.internal = GL_RGBA16F;
        f.type = GL_HALF_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RFloat:
        f.internal = GL_R32F;
        f.format = GL_RED;
        f.type = GL_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGFloat:
        f.internal = GL_RG32F;
        f.format = GL_RG;
        f.type = GL_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGBAFloat:
        f.internal = GL_RGBA32F;
        f.type = GL_FLOAT;
        f.floating = true;
        break;
    case TextureFormat::RGB565:
        f.internal = GL_RGB565;
        f.format = GL_RGB;
        f.type = GL_UNSIGNED_SHORT_5_6_5;
        break;
    default: f.convert = true; break;
    }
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
