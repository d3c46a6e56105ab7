/*
 * Copies texture regions between CPU pixel stores and passes blits and mesh draws on to the
 * running RenderSystem. The CopyTexture overloads check their arguments through Resolve and end in
 * CopyLevel, which picks a raw row copy, a whole compressed level or a per-pixel conversion. A
 * successful copy raises the destination's update count, which marks it for upload. Blit and
 * DrawMesh hold no state of their own and do nothing but log when no renderer runs.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

#include "engine/app/Debug.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Name of the float through which a material learns the pass that Blit was asked for.
constexpr const char* kBlitPass = "_BlitPass";

// Copies a w x h region of one mip level into another. Both mip indices must already be valid, as
// only the region is checked here. Returns false, with the reason logged and nothing written, when
// the region does not fit or the formats cannot be combined.
bool CopyLevel(const PixelStorage& from, int srcMip, int srcX, int srcY, int w, int h, PixelStorage& to, int dstMip,
               int dstX, int dstY)
{
    if (&from == &to) { // overlapping rows of one texture: read from a snapshot
        // The copy lives at another address, so the nested call does not take this branch again.
        // It duplicates the whole storage, which makes copies within one texture dearer than
        // copies between two.
        PixelStorage snapshot = from;
        return CopyLevel(snapshot, srcMip, srcX, srcY, w, h, to, dstMip, dstX, dstY);
    }
    int sw = from.LevelWidth(srcMip), sh = from.LevelHeight(srcMip);
    int dw = to.LevelWidth(dstMip), dh = to.LevelHeight(dstMip);
    // The limits are written as srcX > sw - w rather than srcX + w > sw, so a huge offset cannot
    // overflow the sum. Sizes of zero or less are refused first. In a level 64 wide, a region 16
    // wide may start at 48 but not at 49.
    if (srcX < 0 || srcY < 0 || w <= 0 || h <= 0 || srcX > sw - w || srcY > sh - h || dstX < 0 || dstY < 0 ||
        dstX > dw - w || dstY > dh - h) {
        Debug::LogError("Graphics.CopyTexture: region (" + std::to_string(srcX) + ", " + std::to_string(srcY) + ", " +
                        std::to_string(w) + ", " + std::to_string(h) + ") to (" + std::to_string(dstX) + ", " +
                        std::to_string(dstY) + ") does not fit the " + std::to_string(sw) + "x" + std::to_string(sh) +
                        " source or the " + std::to_string(dw) + "x" + std::to_string(dh) + " destination");
        return false;
    }
    // Equal formats with addressable pixels need no conversion, so rows are copied as bytes.
    if (from.format() == to.format() && from.HasPixelAccess()) {
        int bpp = TextureFormatInfo::BytesPerPixel(from.format());
        std::span<const uint8_t> s = from.Level(srcMip);
        std::span<uint8_t> d = to.Level(dstMip);
        for (int row = 0; row < h; ++row) {
            // Row offsets use the full level width as stride, not the region's. At 4 bytes per
            // pixel in a level 64 wide, the source texel (2, 3) starts at byte (3 * 64 + 2) * 4 =
            // 776.
            std::memmove(d.data() + (static_cast<size_t>(dstY + row) * dw + dstX) * bpp,
                         s.data() + (static_cast<size_t>(srcY + row) * sw + srcX) * bpp, static_cast<size_t>(w) * bpp);
        }
        return true;
    }
    // Equal formats that get here have no single addressable pixels, since the branch above took
    // the others.
    if (from.format() == to.format()) {
        // Compressed: whole levels of the same size only.
        if (srcX != 0 || srcY != 0 || dstX != 0 || dstY != 0 || w != sw || h != sh || sw != dw || sh != dh) {
            Debug::LogError(std::string("Graphics.CopyTexture: regions of compressed format ") +
                            TextureFormatInfo::Name(from.format()) + " copy as whole levels only");
            return false;
        }
        std::span<const uint8_t> s = from.Level(srcMip);
        std::memcpy(to.Level(dstMip).data(), s.data(), s.size());
        return true;
    }
    // From here on the formats differ, and converting needs to read and write single pixels on
    // both sides.
    if (!from.HasPixelAccess() || !to.HasPixelAccess()) {
        Debug::LogError(std::string("Graphics.CopyTexture: cannot copy ") + TextureFormatInfo::Name(from.format()) +
                        " into " + TextureFormatInfo::Name(to.format()));
        return false;
    }
    // Goes through GetPixel and SetPixel for each texel, which is much slower than the row copy
    // for large regions.
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            to.SetPixel(dstX + col, dstY + row, dstMip, from.GetPixel(srcX + col, srcY + row, srcMip));
    return true;
}

// The pixel stores of a copy, filled in by Resolve. The pointers are borrowed from the textures,
// which must outlive their use.
struct Endpoints {
    const PixelStorage* from = nullptr;
    PixelStorage* to = nullptr;
};

// The checks shared by the CopyTexture overloads: both textures present, element 0 on both sides,
// and pixels on both sides. On false the callers must not use out, as it may be unset or hold
// null.
bool Resolve(const Ref<Texture>& src, int srcElement, const Ref<Texture>& dst, int dstElement, Endpoints& out)
{
    if (!src || !dst) {
        Debug::LogError("Graphics.CopyTexture: source or destination texture is missing");
        return false;
    }
    if (srcElement != 0 || dstElement != 0) {
        Debug::LogError("Graphics.CopyTexture: 2D textures have element 0 only");
        return false;
    }
    // The source is reached through a const Texture, so the copy gets read access only.
    out.from = static_cast<const Texture*>(src.Get())->cpuPixels();
    out.to = dst->cpuPixels();
    if (!out.from || !out.to || out.from->empty() || out.to->empty()) {
        Debug::LogError("Graphics.CopyTexture: source or destination holds no pixels (render texture not created?)");
        return false;
    }
    return true;
}

} // namespace

// Copies the mip levels both textures have: with 10 levels in the source and 4 in the destination,
// levels 0 to 3 are copied. Equal base sizes are required, so a level covers its counterpart
// fully.
bool Graphics::CopyTexture(const Ref<Texture>& src, const Ref<Texture>& dst)
{
    Endpoints e;
    if (!Resolve(src, 0, dst, 0, e)) return false;
    if (e.from->width() != e.to->width() || e.from->height() != e.to->height()) {
        Debug::LogError("Graphics.CopyTexture: whole copies need textures of the same size");
        return false;
    }
    int mips = std::min(e.from->mipCount(), e.to->mipCount());
    for (int mip = 0; mip < mips; ++mip) {
        if (!CopyLevel(*e.from, mip, 0, 0, e.from->LevelWidth(mip), e.from->LevelHeight(mip), *e.to, mip, 0, 0))
            return false;
    }
    // Raised once after the last level, so the copy counts as a single change.
    dst->IncrementUpdateCount();
    return true;
}

// Resolve runs here for the element checks; the whole-texture overload then resolves again with
// element 0.
bool Graphics::CopyTexture(const Ref<Texture>& src, int srcElement, const Ref<Texture>& dst, int dstElement)
{
    Endpoints e;
    if (!Resolve(src, srcElement, dst, dstElement, e)) return false;
    return CopyTexture(src, dst);
}

bool Graphics::CopyTexture(const Ref<Texture>& src, int srcElement, int srcMip, const Ref<Texture>& dst,
                           int dstElement, int dstMip)
{
    Endpoints e;
    if (!Resolve(src, srcElement, dst, dstElement, e)) return false;
    if (!e.from->ValidMip(srcMip) || !e.to->ValidMip(dstMip)) {
        Debug::LogError("Graphics.CopyTexture: invalid mip level");
        return false;
    }
    // The level sizes are read only after the mip checks above. A destination level of another
    // size is left for CopyLevel to judge: a larger one is filled from its lower corner, a smaller
    // one is refused.
    return CopyTexture(src, srcElement, srcMip, 0, 0, e.from->LevelWidth(srcMip), e.from->LevelHeight(srcMip), dst,
                       dstElement, dstMip, 0, 0);
}

bool Graphics::CopyTexture(const Ref<Texture>& src, int srcElement, int srcMip, int srcX, int srcY, int srcWidth,
                           int srcHeight, const Ref<Texture>& dst, int dstElement, int dstMip, int dstX, int dstY)
{
    Endpoints e;
    if (!Resolve(src, srcElement, dst, dstElement, e)) return false;
    if (!e.from->ValidMip(srcMip) || !e.to->ValidMip(dstMip)) {
        Debug::LogError("Graphics.CopyTexture: invalid mip level");
        return false;
    }
    if (!CopyLevel(*e.from, srcMip, srcX, srcY, srcWidth, srcHeight, *e.to, dstMip, dstX, dstY)) return false;
    dst->IncrementUpdateCount();
    return true;
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest)
{
    Blit(source, dest, Vector2(1, 1), Vector2(0, 0));
}

// The pass number is stored on the material itself, and only if the material or its shader knows
// the property. A negative pass, the default, leaves that float untouched.
void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest, const Ref<Material>& material, int pass)
{
    RenderSystem* system = RenderSystem::Current();
    if (!system) {
        Debug::LogError("Graphics.Blit: no renderer runs");
        return;
    }
    // A shader of several passes reads the one asked for from this float.
    if (material && pass >= 0 && material->HasProperty(kBlitPass)) material->SetFloat(kBlitPass, static_cast<float>(pass));
    system->Blit(source, dest, material, Vector2(1, 1), Vector2(0, 0));
}

// Passes no material, which leaves the choice of the default one to the render system.
void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest, const Vector2& scale,
                    const Vector2& offset)
{
    RenderSystem* system = RenderSystem::Current();
    if (!system) {
        Debug::LogError("Graphics.Blit: no renderer runs");
        return;
    }
    system->Blit(source, dest, nullptr, scale, offset);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest, const Ref<Material>& material,
                    const Vector2& scale, const Vector2& offset)
{
    RenderSystem* system = RenderSystem::Current();
    if (!system) {
        Debug::LogError("Graphics.Blit: no renderer runs");
        return;
    }
    system->Blit(source, dest, material, scale, offset);
}

// Queues the mesh instead of drawing it at once, so a mesh that should stay visible has to be
// submitted again each frame.
void Graphics::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer,
                        const Ref<Camera>& camera, int subMeshIndex, const MaterialPropertyBlock* properties, bool,
                        bool)
{
    RenderSystem* system = RenderSystem::Current();
    if (!system) {
        Debug::LogError("Graphics.DrawMesh: no renderer runs");
        return;
    }
    system->QueueMesh(mesh, matrix, material, layer, camera, subMeshIndex, properties);
}

} // namespace engine
