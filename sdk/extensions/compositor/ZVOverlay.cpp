/*
 * Manages a layer whose image is a static texture, a ring of dynamic render textures or an
 * external surface. Initialize derives the buffer spec from the public fields,
 * CreateOverlayTextures fills Textures to match, and CreateViewport describes the layer for one or
 * both eyes. For a flat layer UpdateViewPort then recomputes the pose through CalculateCoords,
 * which uses either the object's transform or the head-relative m_OriginPose. The mask mesh is
 * made in Start and removed again for a 3D layer.
 */
#include "sdk/extensions/compositor/ZVOverlay.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/device/NativeDevice.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"
#include "sdk/extensions/compositor/ZVOverlayMeshGenerator.h"
#include "sdk/extensions/compositor/ZVSwapChainManager.h"

namespace dirudu {

namespace {

// Empty for LayerSide::Both, which has no single camera, and while there is no pose tracker;
// callers have to test the result.
engine::Ref<engine::Camera> EyeCamera(LayerSide side) {
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker) return {};
    if (side == LayerSide::Left) return tracker->leftCamera;
    if (side == LayerSide::Right) return tracker->rightCamera;
    return {};
}

// The pose relative to the parent, not to the world; CreateWorldToDisplayMatrix depends on that.
engine::Matrix4x4 LocalTRS(const engine::Transform& transform) {
    return engine::Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
}

}  // namespace

void ZVOverlay::SetMainTexture(const engine::Ref<engine::Texture>& value) {
    if (value == texture) return;
    SetDirty(true);
    // Records that the texture came through this setter, so Destroy forgets it. Setting the
    // texture that is already there returns above and leaves the mark as it was.
    userTextureMask = true;
    texture = value;
}

std::uint64_t ZVOverlay::GetSurfaceId() {
    if (!isExternalSurface) return 0;
    return ZVSwapChainManager::Instance().GetSurfaceHandler(m_LayerId);
}

void ZVOverlay::UpdateExternalSurface(const NativeMat4f& pose, std::int64_t timestamp, std::int32_t index) {
    ZVSwapChainManager::Instance().UpdateExternalSurface(m_LayerId, pose, timestamp, index);
}

void ZVOverlay::UpdateTransform(const engine::Matrix4x4& origin, bool screenSpace) {
    isScreenSpace = screenSpace;
    // Refreshes the eye matrices when the layer is fixed to the head, so a later CalculateCoords
    // combines the new pose with the current eye placement. Outside screen space m_OriginPose
    // doesn't enter the calculation and the object's transform places the layer.
    if (isScreenSpace) CreateWorldToDisplayMatrix();
    m_OriginPose = origin;
}

void ZVOverlay::Start() {
    // The mask first: a full eye image registered at once clears it again.
    ApplyMeshAndMat();
    OverlayBase::Start();
}

void ZVOverlay::ApplyMeshAndMat() {
    // A generator already present on a child is reused, and only when none is found is a child
    // made for it.
    m_MeshGenerator = sceneObject()->GetComponentInChildren<ZVOverlayMeshGenerator>(true);
    if (!m_MeshGenerator) {
        engine::Ref<engine::SceneObject> child = engine::SceneObject::Create("ZVOverlayMeshGenerator");
        child->transform()->SetParent(transform(), false);
        m_MeshGenerator = child->AddComponent<ZVOverlayMeshGenerator>();
    }
    m_MeshGenerator->SetOverlay(engine::Ref<ZVOverlay>(this));
}

void ZVOverlay::Initialize() {
    // Starts from a fresh spec so that no size or flag of an earlier registration survives. The
    // external surface's size goes before the texture's; with neither, the size keeps the spec's
    // default.
    m_BufferSpec = BufferSpec();
    if (isExternalSurface)
        m_BufferSpec.size = NativeResolution(externalSurfaceWidth, externalSurfaceHeight);
    else if (texture)
        m_BufferSpec.size = NativeResolution(texture->width(), texture->height());
    m_BufferSpec.colorFormat = ZVColorFormat::ZV_COLOR_FORMAT_RGBA_8888;
    m_BufferSpec.depthFormat = ZVDepthStencilFormat::ZV_DEPTH_STENCIL_FORMAT_DEPTH_24;
    m_BufferSpec.samples = 1;
    m_BufferSpec.useExternalSurface = isExternalSurface;
    m_BufferSpec.surfaceFlag = 0;
    // The flags are bits and add up: a protected 3D layer gets 1 | 2 | 4 = 7, a protected flat
    // layer 1, an unprotected flat layer 0. Without an external surface the value stays 0.
    if (isExternalSurface) {
        if (isProtectedContent) m_BufferSpec.surfaceFlag |= ZV_EXTERNAL_SURFACE_FLAG_PROTECTED;
        if (is3DLayer) m_BufferSpec.surfaceFlag |= ZV_EXTERNAL_SURFACE_FLAG_SYNCHRONOUS | ZV_EXTERNAL_SURFACE_FLAG_USE_TIMESTAMPS;
    }
    const engine::Ref<engine::Transform> self = transform();
    m_OriginPose = engine::Matrix4x4::TRS(self->position(), self->rotation(), self->lossyScale());
}

void ZVOverlay::CreateOverlayTextures() {
    ReleaseOverlayTextures();
    if (isExternalSurface) {
        // The other producer owns the images, so Textures stays empty and listeners are only told
        // that they can ask for the surface.
        externalSurfaceObjectCreated.Invoke();
        return;
    }
    if (isDynamic) {
        if (!texture) {
            ZVDebugger::Warning("Current texture is empty!!!");
            return;
        }
        // Each buffer has the size of texture, which serves here as a template; its content is not
        // copied. A buffer that fails to be created is left out of the list.
        for (int i = 0; i < m_BufferSpec.bufferCount; ++i) {
            engine::Ref<engine::RenderTexture> buffer = EngineExtendedUtility::CreateRenderTexture(
                texture->width(), texture->height(), 24, engine::RenderTextureFormat::ARGB32, true);
            if (buffer) Textures.emplace_back(buffer->GetNativeTexturePtr(), buffer);
        }
        return;
    }
    if (!texture) return;
    // The glasses read the texture's GPU copy by its native pointer: it has to exist.
    if (engine::RenderSystem* renderer = engine::RenderSystem::Current()) renderer->backend().NativeTextureOf(*texture);
    // A static layer has one entry whatever bufferCount says, and that entry is the owner's own
    // texture rather than a copy.
    Textures.emplace_back(texture->GetNativeTexturePtr(), texture);
}

void ZVOverlay::ReleaseOverlayTextures() {
    if (Textures.empty()) return;
    // isDynamic stands for ownership here: dynamic buffers were created by this layer and are
    // released. It must keep the value it had when the list was filled, or the owner's texture
    // would be released as if it were a buffer.
    if (isDynamic) {
        for (auto& [pointer, buffer] : Textures) {
            if (engine::Ref<engine::RenderTexture> target = buffer.As<engine::RenderTexture>())
                target->Release();
            else if (buffer)
                engine::Object::Destroy(buffer);
        }
    }
    // A static texture is the owner's: only forgotten.
    Textures.clear();
}

// Expects Left or Right: Both would take the right eye's branch in the field of view and in
// CalculateCoords. A 3D layer gets a field of view and no pose, a flat layer the reverse.
ViewPort ZVOverlay::MakeViewport(LayerSide side, const engine::Rect& uv, ZVReprojectionType reprojection) const {
    ViewPort viewport;
    viewport.reprojection = reprojection;
    viewport.sourceUV = uv;
    viewport.targetDisplay = side;
    viewport.layerID = m_LayerId;
    viewport.index = -1;
    viewport.is3DLayer = is3DLayer;
    if (is3DLayer)
        ZVFrame::GetEyeFov(side == LayerSide::Left ? NativeDevice::LEFT_DISPLAY : NativeDevice::RIGHT_DISPLAY, viewport.fov);
    else
        viewport.transform = CalculateCoords(side);
    return viewport;
}

void ZVOverlay::CreateViewport() {
    // A layer fixed to the head moves with it, so shifting its image for later head motion would
    // make it swim; a world layer needs that correction.
    const ZVReprojectionType reprojection =
        isScreenSpace ? ZVReprojectionType::ZV_REPROJECTION_TYPE_NONE : ZVReprojectionType::ZV_REPROJECTION_TYPE_FULL;
    ZVSwapChainManager& manager = ZVSwapChainManager::Instance();
    if (layerSide == LayerSide::Both) {
        m_ViewPorts.clear();
        m_ViewPorts.push_back(MakeViewport(LayerSide::Left, sourceUVRect[0], reprojection));
        // The second push_back may move the first viewport in memory. Its fields move along, so
        // later code must go through the list and not keep a reference from here.
        manager.CreateBufferViewport(m_ViewPorts[0]);
        m_ViewPorts.push_back(MakeViewport(LayerSide::Right, sourceUVRect[1], reprojection));
        manager.CreateBufferViewport(m_ViewPorts[1]);
    } else {
        // A layer for one eye reads sourceUVRect[0] even when that eye is the right one; entry 1
        // counts only for Both.
        m_ViewPorts.assign(1, MakeViewport(layerSide, sourceUVRect[0], reprojection));
        manager.CreateBufferViewport(m_ViewPorts[0]);
    }
    if (isScreenSpace) CreateWorldToDisplayMatrix();
    if (is3DLayer) ClearMask();
}

// Screen space applies the stored head-to-eye matrix to the head-relative pose. Otherwise the
// object's world pose goes through the eye camera's view matrix, and without a camera the world
// pose itself is returned.
engine::Matrix4x4 ZVOverlay::CalculateCoords(LayerSide side) const {
    if (isScreenSpace)
        return (side == LayerSide::Left ? m_WorldToLeftDisplayMatrix : m_WorldToRightDisplayMatrix) * m_OriginPose;
    const engine::Ref<engine::Camera> camera = EyeCamera(side);
    const engine::Matrix4x4& localToWorld = transform()->localToWorldMatrix();
    if (!camera) return localToWorld;
    return camera->worldToCameraMatrix() * localToWorld;
}

// When no tracker or head anchor exists, both matrices keep their last value, which is identity at
// first. A missing camera leaves only its own side unchanged.
void ZVOverlay::CreateWorldToDisplayMatrix() {
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker || !tracker->centerAnchor) return;
    const engine::Matrix4x4 head = LocalTRS(*tracker->centerAnchor);
    const auto headToEye = [&](const engine::Ref<engine::Camera>& camera) {
        const engine::Matrix4x4 eye = LocalTRS(*camera->transform());
        // The first product cancels the camera's world pose and leaves just the step from its
        // transform's axes to its view axes. The rest takes a head-relative point to the eye,
        // provided the head anchor and the camera share a parent. With no rotation and unit scale,
        // a head at (0, 1.6, 0) and an eye at (-0.03, 1.6, 0) put the head's origin at (0.03, 0,
        // 0) from the eye.
        return (camera->worldToCameraMatrix() * camera->transform()->localToWorldMatrix()) * eye.Inverse() * head;
    };
    if (tracker->leftCamera) m_WorldToLeftDisplayMatrix = headToEye(tracker->leftCamera);
    if (tracker->rightCamera) m_WorldToRightDisplayMatrix = headToEye(tracker->rightCamera);
}

void ZVOverlay::UpdateViewPort() {
    if (m_ViewPorts.empty()) {
        ZVDebugger::Warning("Can not update view port for this layer:{0}", sceneObject()->name());
        return;
    }
    if (!is3DLayer) {
        if (layerSide == LayerSide::Both) {
            m_ViewPorts[0].transform = CalculateCoords(LayerSide::Left);
            // The list may still hold a single viewport if layerSide became Both after it was
            // made, hence the size check.
            if (m_ViewPorts.size() > 1) m_ViewPorts[1].transform = CalculateCoords(LayerSide::Right);
        } else {
            m_ViewPorts[0].transform = CalculateCoords(layerSide);
        }
    }
    ZVSwapChainManager& manager = ZVSwapChainManager::Instance();
    for (ViewPort& viewport : m_ViewPorts) manager.UpdateBufferViewport(viewport);
}

void ZVOverlay::DestroyViewPort() {
    ZVSwapChainManager& manager = ZVSwapChainManager::Instance();
    for (const ViewPort& viewport : m_ViewPorts) manager.DestroyBufferViewPort(viewport.nativeHandler);
    m_ViewPorts.clear();
}

void ZVOverlay::SwapBuffers(std::uint64_t bufferPointer) {
    // Static and external layers have no buffer to redraw here; only a dynamic layer hands its
    // current one to the listeners.
    if (!isDynamic) return;
    const engine::Ref<engine::Texture> buffer = TextureOf(bufferPointer);
    if (buffer) {
        if (onBufferChanged.Count() > 0) onBufferChanged.Invoke(buffer.As<engine::RenderTexture>());
    } else {
        ZVDebugger::Error("Can not find the texture:" + std::to_string(bufferPointer));
    }
}

void ZVOverlay::Destroy() {
    OverlayBase::Destroy();
    // Runs after the base class has finished with the layer. A texture put straight into the field
    // isn't marked and stays for a later registration.
    if (userTextureMask) {
        texture = nullptr;
        userTextureMask = false;
    }
}

// Removes the generator's whole scene object, also when ApplyMeshAndMat found it instead of
// creating it. The reference is cleared, so the later call from OnDestroy does nothing after
// CreateViewport has removed the mask.
void ZVOverlay::ClearMask() {
    if (!m_MeshGenerator) return;
    engine::Object::DestroyImmediate(m_MeshGenerator->sceneObject());
    m_MeshGenerator = nullptr;
}

void ZVOverlay::OnDestroy() {
    OverlayBase::OnDestroy();
    ClearMask();
}

}  // namespace dirudu
