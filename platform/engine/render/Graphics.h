#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

// Texture copies between CPU pixel copies. Plain formats convert as needed; compressed textures
// copy only into the same format, whole levels at a time. Elements are 0 for 2D textures.
// Each copy marks the destination for upload; bad arguments are logged and refused.
class Graphics {
public:
    static bool CopyTexture(const Ref<Texture>& src, const Ref<Texture>& dst);
    static bool CopyTexture(const Ref<Texture>& src, int srcElement, const Ref<Texture>& dst, int dstElement);
    static bool CopyTexture(const Ref<Texture>& src, int srcElement, int srcMip, const Ref<Texture>& dst,
                            int dstElement, int dstMip);
    static bool CopyTexture(const Ref<Texture>& src, int srcElement, int srcMip, int srcX, int srcY, int srcWidth,
                            int srcHeight, const Ref<Texture>& dst, int dstElement, int dstMip, int dstX, int dstY);

    // Draws source over all of dest (nullptr: the screen) through material ("Hidden/BlitCopy"
    // by default), which gets source as "_MainTex"; dest becomes the active render texture.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest);
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest, const Ref<Material>& material,
                     int pass = -1);
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest, const Vector2& scale,
                     const Vector2& offset);
    // Through material, source sampled at uv × scale + offset.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest, const Ref<Material>& material,
                     const Vector2& scale, const Vector2& offset);

    // Draws a mesh in this frame only, for every camera seeing layer (or only camera).
    static void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer,
                         const Ref<Camera>& camera = nullptr, int subMeshIndex = 0,
                         const MaterialPropertyBlock* properties = nullptr, bool castShadows = false,
                         bool receiveShadows = false);
};

} // namespace engine
