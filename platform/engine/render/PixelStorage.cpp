/*
 * Holds a texture's mip chain in one byte buffer and converts between Color and the bytes of each
 * plain format. TotalSize fixes the layout: it sizes the buffer and, summed over the earlier
 * levels, gives a level's offset. Pixel access finds the level through Level and then goes through
 * Decode or Encode. GenerateMips builds each level from the one before it, with a shortcut for
 * simple byte formats that must give the same bytes as the general path.
 */
#include "engine/render/PixelStorage.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Converts by moving the exponent from bias 127 to bias 15 and rounding the mantissa from 23 to 10
// bits, ties to even. For 1.0f the exponent becomes 15 and the mantissa 0, giving 0x3c00.
uint16_t FloatToHalf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    uint32_t sign = (bits >> 16) & 0x8000u;
    int32_t exponent = static_cast<int32_t>((bits >> 23) & 0xffu) - 127 + 15;
    uint32_t mantissa = bits & 0x7fffffu;
    // Infinity keeps a zero mantissa; a NaN gets one set bit instead of its payload, because
    // shifting the payload down could leave zero and turn it into infinity.
    if (((bits >> 23) & 0xffu) == 0xffu) return static_cast<uint16_t>(sign | 0x7c00u | (mantissa ? 0x200u : 0u));
    // Too large for a half: 65536 has exponent 16 + 15 = 31 and becomes infinity.
    if (exponent >= 31) return static_cast<uint16_t>(sign | 0x7c00u);
    if (exponent <= 0) {
        // Below 2^-25, half of the smallest subnormal, everything rounds to zero with its sign
        // kept.
        if (exponent < -10) return static_cast<uint16_t>(sign);
        // Subnormals have no implied leading one, so it is made explicit before shifting. 2^-24
        // has exponent -9, so the shift is 23 and the result is 1, the smallest subnormal.
        mantissa |= 0x800000u;
        uint32_t shift = static_cast<uint32_t>(14 - exponent);
        uint32_t half = mantissa >> shift;
        uint32_t rest = mantissa & ((1u << shift) - 1u);
        uint32_t midpoint = 1u << (shift - 1u);
        // A carry out of the ten mantissa bits gives 0x400, which is correctly the smallest normal
        // half.
        if (rest > midpoint || (rest == midpoint && (half & 1u))) ++half;
        return static_cast<uint16_t>(sign | half);
    }
    uint32_t half = sign | (static_cast<uint32_t>(exponent) << 10) | (mantissa >> 13);
    uint32_t rest = mantissa & 0x1fffu;
    // For example, 65520 lies halfway above 0x7bff; that is odd, so it rounds up to 0x7c00,
    // infinity.
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u))) ++half; // may carry into the exponent, as it should
    return static_cast<uint16_t>(half);
}

// The widening is exact, since a float can hold every finite half, subnormals included.
float HalfToFloat(uint16_t half)
{
    uint32_t sign = (half & 0x8000u) << 16;
    uint32_t exponent = (half >> 10) & 0x1fu;
    uint32_t mantissa = half & 0x3ffu;
    uint32_t bits;
    if (exponent == 0) {
        if (mantissa == 0) {
            bits = sign;
        } else {
            // Shifts a subnormal until its leading one reaches bit 10, counting the extra steps in
            // e. Mantissa 1 takes ten shifts, so e ends at 9 and the exponent field is 127 - 15 -
            // 9 = 103, which is 2^-24.
            int e = -1;
            do {
                ++e;
                mantissa <<= 1;
            } while (!(mantissa & 0x400u));
            bits = sign | (static_cast<uint32_t>(127 - 15 - e) << 23) | ((mantissa & 0x3ffu) << 13);
        }
    } else if (exponent == 31) {
        bits = sign | 0x7f800000u | (mantissa << 13);
    } else {
        bits = sign | ((exponent + 127 - 15) << 23) | (mantissa << 13);
    }
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Clamping first keeps the rounded value within the target type: 0.25 becomes 63.75 and then 64,
// while 3.0 becomes 255.
uint8_t ToUnorm8(float v) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(v) * 255.0f)); }
uint16_t ToUnorm16(float v) { return static_cast<uint16_t>(Mathf::Round(Mathf::Clamp01(v) * 65535.0f)); }
// The result can't exceed maxValue, so the packed fields in Encode never spill into their
// neighbours.
uint16_t ToUnormBits(float v, int maxValue) { return static_cast<uint16_t>(Mathf::Round(Mathf::Clamp01(v) * maxValue)); }

// memcpy rather than a pointer cast, because a texel's address need not be aligned for the wider
// type. The bytes are taken in the machine's own order.
uint16_t Load16(const uint8_t* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
void Store16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
float LoadFloat(const uint8_t* p)
{
    float v;
    std::memcpy(&v, p, 4);
    return v;
}
void StoreFloat(uint8_t* p, float v) { std::memcpy(p, &v, 4); }

} // namespace

// Negative sizes become 0 and the mip count is held between 1 and the full chain. FullMipCount
// returns at least 1, so the clamp's range is valid even for sizes of 0 or less. The pixels start
// as zero bytes.
PixelStorage::PixelStorage(int width, int height, TextureFormat format, int mipCount)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)), m_Format(format),
      m_MipCount(std::clamp(mipCount, 1, FullMipCount(width, height)))
{
    m_Bytes.assign(TotalSize(m_Width, m_Height, m_Format, m_MipCount), 0);
}

// Counts halvings of the longer side down to 1: 256 x 64 gives 9 levels, and 5 gives 3 (5, 2, 1).
int PixelStorage::FullMipCount(int width, int height)
{
    int size = std::max(width, height);
    int count = 1;
    while (size > 1) {
        size >>= 1;
        ++count;
    }
    return count;
}

// Each side halves rounding down but stops at 1, so 4 x 2 with three levels holds 8 + 2 + 1
// texels. LevelWidth and LevelHeight must follow the same rule, or the offsets would no longer
// match the data.
size_t PixelStorage::TotalSize(int width, int height, TextureFormat format, int mipCount)
{
    size_t total = 0;
    for (int mip = 0; mip < mipCount; ++mip)
        total += TextureFormatInfo::LevelSize(format, std::max(1, width >> mip), std::max(1, height >> mip));
    return total;
}

int PixelStorage::LevelWidth(int mip) const { return std::max(1, m_Width >> mip); }
int PixelStorage::LevelHeight(int mip) const { return std::max(1, m_Height >> mip); }

// The size of the levels before this one is its offset: 0 for level 0, and in a 4 x 2 texture 10
// texels for level 2.
size_t PixelStorage::LevelOffset(int mip) const { return TotalSize(m_Width, m_Height, m_Format, mip); }

// On success the caller's vector holds the old pixels, and spans taken earlier from Level or Bytes
// now refer to that vector. A storage without bytes refuses even an empty vector.
bool PixelStorage::SwapBytes(std::vector<uint8_t>& bytes)
{
    if (m_Bytes.empty() || bytes.size() != m_Bytes.size()) return false;
    m_Bytes.swap(bytes);
    return true;
}

// An invalid mip or a default-constructed storage gives an empty span. The span doesn't own the
// bytes, so it must not outlive the buffer.
std::span<uint8_t> PixelStorage::Level(int mip)
{
    if (!ValidMip(mip) || m_Bytes.empty()) return {};
    return std::span<uint8_t>(m_Bytes).subspan(LevelOffset(mip),
                                                TextureFormatInfo::LevelSize(m_Format, LevelWidth(mip), LevelHeight(mip)));
}

std::span<const uint8_t> PixelStorage::Level(int mip) const
{
    if (!ValidMip(mip) || m_Bytes.empty()) return {};
    return std::span<const uint8_t>(m_Bytes).subspan(
        LevelOffset(mip), TextureFormatInfo::LevelSize(m_Format, LevelWidth(mip), LevelHeight(mip)));
}

// The mip must be valid too, because the level's span is indexed without a check. In an RGBA32
// level 8 wide, pixel (3, 2) starts at byte (2 * 8 + 3) * 4 = 76.
Color PixelStorage::GetPixel(int x, int y, int mip) const
{
    int bpp = TextureFormatInfo::BytesPerPixel(m_Format);
    std::span<const uint8_t> level = Level(mip);
    size_t index = (static_cast<size_t>(y) * static_cast<size_t>(LevelWidth(mip)) + static_cast<size_t>(x)) * bpp;
    return Decode(m_Format, level.data() + index);
}

void PixelStorage::SetPixel(int x, int y, int mip, const Color& color)
{
    int bpp = TextureFormatInfo::BytesPerPixel(m_Format);
    std::span<uint8_t> level = Level(mip);
    size_t index = (static_cast<size_t>(y) * static_cast<size_t>(LevelWidth(mip)) + static_cast<size_t>(x)) * bpp;
    Encode(m_Format, color, level.data() + index);
}

void PixelStorage::GenerateMips()
{
    if (!HasPixelAccess()) return;
    if (const int channels = Unorm8Channels(m_Format); channels > 0) {
        GenerateMipsUnorm8(channels);
        return;
    }
    // Levels must go upwards, as each one reads the finished level before it.
    for (int mip = 1; mip < m_MipCount; ++mip) {
        int w = LevelWidth(mip), h = LevelHeight(mip);
        int pw = LevelWidth(mip - 1), ph = LevelHeight(mip - 1);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Clamping matters once a side has shrunk to 1: going from 4 x 1 to 2 x 1, both
                // rows are row 0, so each texel counts twice and the weight of 0.25 still gives a
                // mean. With an odd side above 1 the last column or row isn't sampled.
                int x0 = std::min(x * 2, pw - 1), x1 = std::min(x * 2 + 1, pw - 1);
                int y0 = std::min(y * 2, ph - 1), y1 = std::min(y * 2 + 1, ph - 1);
                Color sum = GetPixel(x0, y0, mip - 1) + GetPixel(x1, y0, mip - 1) + GetPixel(x0, y1, mip - 1) +
                            GetPixel(x1, y1, mip - 1);
                SetPixel(x, y, mip, sum * 0.25f);
            }
        }
    }
}

// Formats whose texels are bytes, each one channel in [0, 1] that averages on its own: the
// number of bytes per texel, 0 for the others.
int PixelStorage::Unorm8Channels(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8: return 1;
    case TextureFormat::RG16: return 2;
    case TextureFormat::RGB24: return 3;
    case TextureFormat::RGBA32: return 4;
    // ARGB32 and BGRA32 come here as well and take the general path through Decode and Encode.
    default: return 0;
    }
}

// The general path's arithmetic on bytes, without a Color per texel: the same sums in the same
// order, so the levels come out identical.
void PixelStorage::GenerateMipsUnorm8(int channels)
{
    // Byte to float, using the same factor as Decode so that the values match it exactly. Built
    // once, on first use.
    static const std::array<float, 256> kUnit = [] {
        std::array<float, 256> unit{};
        constexpr float k8 = 1.0f / 255.0f;
        for (int i = 0; i < 256; ++i) unit[static_cast<size_t>(i)] = static_cast<uint8_t>(i) * k8;
        return unit;
    }();
    const size_t stride = static_cast<size_t>(channels);
    for (int mip = 1; mip < m_MipCount; ++mip) {
        const int w = LevelWidth(mip), h = LevelHeight(mip);
        const int pw = LevelWidth(mip - 1), ph = LevelHeight(mip - 1);
        // Both pointers lead into the same buffer, in separate levels; nothing resizes it during
        // the loops, so they stay valid.
        const uint8_t* src = Level(mip - 1).data();
        uint8_t* dst = Level(mip).data();
        for (int y = 0; y < h; ++y) {
            const uint8_t* row0 = src + static_cast<size_t>(std::min(y * 2, ph - 1)) * static_cast<size_t>(pw) * stride;
            const uint8_t* row1 = src + static_cast<size_t>(std::min(y * 2 + 1, ph - 1)) * static_cast<size_t>(pw) * stride;
            uint8_t* out = dst + static_cast<size_t>(y) * static_cast<size_t>(w) * stride;
            for (int x = 0; x < w; ++x) {
                const size_t x0 = static_cast<size_t>(std::min(x * 2, pw - 1)) * stride;
                const size_t x1 = static_cast<size_t>(std::min(x * 2 + 1, pw - 1)) * stride;
                for (size_t k = 0; k < stride; ++k) {
                    // Keep this order of terms: float addition can round differently when
                    // reordered, and the result would drift from the general path. Bytes 255, 0,
                    // 0, 0 average to 63.75 and are stored as 64.
                    const float sum = kUnit[row0[x0 + k]] + kUnit[row0[x1 + k]] + kUnit[row1[x0 + k]] + kUnit[row1[x1 + k]];
                    out[static_cast<size_t>(x) * stride + k] = ToUnorm8(sum * 0.25f);
                }
            }
        }
    }
}

// Colour channels the format lacks read as 0 and a lacking alpha as 1, so such texels are opaque;
// Alpha8 gives black with its alpha. Formats without a case return a default Color.
Color PixelStorage::Decode(TextureFormat format, const uint8_t* p)
{
    constexpr float k8 = 1.0f / 255.0f;
    switch (format) {
    case TextureFormat::Alpha8: return {0.0f, 0.0f, 0.0f, p[0] * k8};
    case TextureFormat::R8: return {p[0] * k8, 0.0f, 0.0f, 1.0f};
    case TextureFormat::RG16: return {p[0] * k8, p[1] * k8, 0.0f, 1.0f};
    case TextureFormat::RGB24: return {p[0] * k8, p[1] * k8, p[2] * k8, 1.0f};
    case TextureFormat::RGBA32: return {p[0] * k8, p[1] * k8, p[2] * k8, p[3] * k8};
    // The 32-bit names give the byte order in memory, here alpha first. The packed 16-bit names
    // below run from the high bits of the loaded word to the low ones.
    case TextureFormat::ARGB32: return {p[1] * k8, p[2] * k8, p[3] * k8, p[0] * k8};
    case TextureFormat::BGRA32: return {p[2] * k8, p[1] * k8, p[0] * k8, p[3] * k8};
    case TextureFormat::R16: return {Load16(p) / 65535.0f, 0.0f, 0.0f, 1.0f};
    case TextureFormat::RGB565: {
        uint16_t v = Load16(p);
        // Each field is divided by its own maximum, so a full field is exactly 1: 0xF800 has 31 in
        // the top five bits and reads as pure red.
        return {((v >> 11) & 31) / 31.0f, ((v >> 5) & 63) / 63.0f, (v & 31) / 31.0f, 1.0f};
    }
    case TextureFormat::ARGB4444: {
        uint16_t v = Load16(p);
        return {((v >> 8) & 15) / 15.0f, ((v >> 4) & 15) / 15.0f, (v & 15) / 15.0f, ((v >> 12) & 15) / 15.0f};
    }
    case TextureFormat::RGBA4444: {
        uint16_t v = Load16(p);
        return {((v >> 12) & 15) / 15.0f, ((v >> 8) & 15) / 15.0f, ((v >> 4) & 15) / 15.0f, (v & 15) / 15.0f};
    }
    case TextureFormat::RHalf: return {HalfToFloat(Load16(p)), 0.0f, 0.0f, 1.0f};
    case TextureFormat::RGHalf: return {HalfToFloat(Load16(p)), HalfToFloat(Load16(p + 2)), 0.0f, 1.0f};
    case TextureFormat::RGBAHalf:
        return {HalfToFloat(Load16(p)), HalfToFloat(Load16(p + 2)), HalfToFloat(Load16(p + 4)),
                HalfToFloat(Load16(p + 6))};
    case TextureFormat::RFloat: return {LoadFloat(p), 0.0f, 0.0f, 1.0f};
    case TextureFormat::RGFloat: return {LoadFloat(p), LoadFloat(p + 4), 0.0f, 1.0f};
    case TextureFormat::RGBAFloat: return {LoadFloat(p), LoadFloat(p + 4), LoadFloat(p + 8), LoadFloat(p + 12)};
    default: return {};
    }
}

// Mirrors Decode's layouts, so a change to one needs the same change in the other. Channels the
// format lacks are dropped, and formats without a case leave the bytes untouched.
void PixelStorage::Encode(TextureFormat format, const Color& c, uint8_t* p)
{
    switch (format) {
    case TextureFormat::Alpha8: p[0] = ToUnorm8(c.a); break;
    case TextureFormat::R8: p[0] = ToUnorm8(c.r); break;
    case TextureFormat::RG16:
        p[0] = ToUnorm8(c.r);
        p[1] = ToUnorm8(c.g);
        break;
    case TextureFormat::RGB24:
        p[0] = ToUnorm8(c.r);
        p[1] = ToUnorm8(c.g);
        p[2] = ToUnorm8(c.b);
        break;
    case TextureFormat::RGBA32:
        p[0] = ToUnorm8(c.r);
        p[1] = ToUnorm8(c.g);
        p[2] = ToUnorm8(c.b);
        p[3] = ToUnorm8(c.a);
        break;
    case TextureFormat::ARGB32:
        p[0] = ToUnorm8(c.a);
        p[1] = ToUnorm8(c.r);
        p[2] = ToUnorm8(c.g);
        p[3] = ToUnorm8(c.b);
        break;
    case TextureFormat::BGRA32:
        p[0] = ToUnorm8(c.b);
        p[1] = ToUnorm8(c.g);
        p[2] = ToUnorm8(c.r);
        p[3] = ToUnorm8(c.a);
        break;
    case TextureFormat::R16: Store16(p, ToUnorm16(c.r)); break;
    case TextureFormat::RGB565:
        // Magenta (1, 0, 1) packs to 31 << 11 | 0 | 31 = 0xF81F.
        Store16(p, static_cast<uint16_t>((ToUnormBits(c.r, 31) << 11) | (ToUnormBits(c.g, 63) << 5) |
                                         ToUnormBits(c.b, 31)));
        break;
    case TextureFormat::ARGB4444:
        Store16(p, static_cast<uint16_t>((ToUnormBits(c.a, 15) << 12) | (ToUnormBits(c.r, 15) << 8) |
                                         (ToUnormBits(c.g, 15) << 4) | ToUnormBits(c.b, 15)));
        break;
    case TextureFormat::RGBA4444:
        Store16(p, static_cast<uint16_t>((ToUnormBits(c.r, 15) << 12) | (ToUnormBits(c.g, 15) << 8) |
                                         (ToUnormBits(c.b, 15) << 4) | ToUnormBits(c.a, 15)));
        break;
    // Half and float formats aren't clamped, so values below 0 or above 1 survive, within the
    // range of the type.
    case TextureFormat::RHalf: Store16(p, FloatToHalf(c.r)); break;
    case TextureFormat::RGHalf:
        Store16(p, FloatToHalf(c.r));
        Store16(p + 2, FloatToHalf(c.g));
        break;
    case TextureFormat::RGBAHalf:
        Store16(p, FloatToHalf(c.r));
        Store16(p + 2, FloatToHalf(c.g));
        Store16(p + 4, FloatToHalf(c.b));
        Store16(p + 6, FloatToHalf(c.a));
        break;
    case TextureFormat::RFloat: StoreFloat(p, c.r); break;
    case TextureFormat::RGFloat:
        StoreFloat(p, c.r);
        StoreFloat(p + 4, c.g);
        break;
    case TextureFormat::RGBAFloat:
        StoreFloat(p, c.r);
        StoreFloat(p + 4, c.g);
        StoreFloat(p + 8, c.b);
        StoreFloat(p + 12, c.a);
        break;
    default: break;
    }
}

} // namespace engine
