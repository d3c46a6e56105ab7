/*
 * Feeds one eye's camera image to the compositor through a ring of render textures. Initialize
 * fixes the buffer size and format and subscribes to the tracking listener; CreateOverlayTextures
 * fills Textures, keyed by native pointer; SwapBuffers uses that key to find the buffer to draw
 * into. The flag m_IsTrackingModeChanging, set by the listener's event, switches SwapBuffers from
 * camera rendering to copying a supplied picture and changes the reprojection that CreateViewport
 * picks.
 */
#include "sdk/extensions/compositor/ZVDisplayOverlay.h"

#include <climits>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"
#include "sdk/extensions/compositor/ZVSwapChainManager.h"

namespace dirudu {

void ZVDisplayOverlay::Initialize() {
    m_RenderCamera = sceneObject()->GetComponent<engine::Camera>();
    ZVDevice::Init();
    // The left display's resolution sizes the buffers whichever eye targetEye names, so a right
    // eye layer gets the same size.
    const NativeResolution resolution = ZVFrame::GetDeviceResolution(NativeDevice::LEFT_DISPLAY);
    m_EyeWidth = resolution.width;
    m_EyeHeight = resolution.height;
    // The eye layers sort after every other layer.
    compositionDepth = INT_MAX;
    BufferSpec spec;
    spec.size = resolution;
    spec.colorFormat = ZVColorFormat::ZV_COLOR_FORMAT_RGBA_8888;
    spec.depthFormat = ZVDepthStencilFormat::ZV_DEPTH_STENCIL_FORMAT_DEPTH_24;
    spec.useExternalSurface = false;
    spec.samples = 1;
    m_BufferSpec.Copy(spec);
    // Drops an earlier subscription first, so that running Initialize again doesn't leave this
    // layer called twice for one event.
    Unsubscribe();
    m_Listener = ZVSessionManager::Instance().TrackingLostListener();
    if (m_Listener)
        m_Listener->OnTrackStateChanged +=
            ZVTrackingModeChangedListener::OnTrackStateChangedDel(this, &ZVDisplayOverlay::OnTrackStateChanged);
}

// The delegate to remove is built afresh, so removal relies on it comparing equal to the one
// added: the same object and the same method. Without a listener there is nothing to do, which
// lets both Initialize and OnDestroy call this at any time.
void ZVDisplayOverlay::Unsubscribe() {
    if (!m_Listener) return;
    m_Listener->OnTrackStateChanged -=
        ZVTrackingModeChangedListener::OnTrackStateChangedDel(this, &ZVDisplayOverlay::OnTrackStateChanged);
    m_Listener.reset();
}

// Both pictures arrive together, and SwapBuffers later picks the one of its own eye. They are held
// only while the change lasts; the end of the change drops the references.
void ZVDisplayOverlay::OnTrackStateChanged(bool changing, engine::Ref<engine::RenderTexture> left,
                                           engine::Ref<engine::RenderTexture> right) {
    if (changing) {
        m_HijackRenderTextureLeft = left;
        m_HijackRenderTextureRight = right;
        m_IsTrackingModeChanging = true;
        // Takes the camera off the layer's buffer, or it would go on drawing into the texture that
        // SwapBuffers now fills by copying. Nothing is restored when the change ends, because the
        // next SwapBuffers sets the target again.
        if (m_RenderCamera) m_RenderCamera->SetTargetTexture(nullptr);
    } else {
        m_IsTrackingModeChanging = false;
        m_HijackRenderTextureLeft = nullptr;
        m_HijackRenderTextureRight = nullptr;
    }
    // Needed at both ends of the change: the reprojection type is fixed when the viewport is made,
    // so the viewport has to be made again to follow the flag.
    SetDirty(true);
}

void ZVDisplayOverlay::CreateOverlayTextures() {
    ZVDebugger::Info("[ZVDisplayOverlay] Create DefaultEyeTextures. ");
    // Empties the list first, since the loop only appends and the old buffers would otherwise stay
    // findable beside the new ones.
    ReleaseOverlayTextures();
    for (int i = 0; i < m_BufferSpec.bufferCount; ++i) {
        engine::Ref<engine::RenderTexture> texture = EngineExtendedUtility::CreateRenderTexture(
            m_EyeWidth, m_EyeHeight, 24, engine::RenderTextureFormat::ARGB32, true);
        // A buffer that can't be created is skipped, so Textures may hold fewer entries than
        // bufferCount.
        if (!texture) continue;
        Textures.emplace_back(texture->GetNativeTexturePtr(), texture);
    }
}

void ZVDisplayOverlay::ReleaseOverlayTextures() {
    if (Textures.empty()) return;
    ZVDebugger::Info("[ZVDisplayOverlay] ReleaseOverlayTextures. ");
    for (auto& [pointer, texture] : Textures)
        if (engine::Ref<engine::RenderTexture> target = texture.As<engine::RenderTexture>()) target->Release();
    Textures.clear();
}

void ZVDisplayOverlay::CreateViewport() {
    ViewPort viewport;
    viewport.reprojection = m_IsTrackingModeChanging ? ZVReprojectionType::ZV_REPROJECTION_TYPE_NONE
                                                     : ZVReprojectionType::ZV_REPROJECTION_TYPE_FULL;
    viewport.sourceUV = engine::Rect(0, 0, 1, 1);
    // Any value of targetEye other than LEFT_DISPLAY counts as the right eye, as it does in
    // SwapBuffers.
    viewport.targetDisplay = targetEye == NativeDevice::LEFT_DISPLAY ? LayerSide::Left : LayerSide::Right;
    viewport.layerID = m_LayerId;
    ZVFrame::GetEyeFov(targetEye, viewport.fov);
    viewport.is3DLayer = true;
    m_ViewPorts.assign(1, viewport);
    // The stored element is passed, not the local copy, because DestroyViewPort later reads
    // nativeHandler from the list.
    ZVSwapChainManager::Instance().CreateBufferViewport(m_ViewPorts[0]);
}

void ZVDisplayOverlay::UpdateViewPort() {
    if (m_ViewPorts.empty()) {
        ZVDebugger::Warning("Can not update view port for this layer:{0}", sceneObject()->name());
        return;
    }
    ZVSwapChainManager::Instance().UpdateBufferViewport(m_ViewPorts[0]);
}

void ZVDisplayOverlay::DestroyViewPort() {
    // Index 0 is enough, as CreateViewport stores exactly one viewport.
    if (!m_ViewPorts.empty()) ZVSwapChainManager::Instance().DestroyBufferViewPort(m_ViewPorts[0].nativeHandler);
    m_ViewPorts.clear();
}

void ZVDisplayOverlay::SwapBuffers(std::uint64_t bufferPointer) {
    const engine::Ref<engine::Texture> texture = TextureOf(bufferPointer);
    if (!texture) {
        ZVDebugger::Error("[ZVDisplayOverlay] Can not find the texture:" + std::to_string(bufferPointer));
        return;
    }
    const engine::Ref<engine::RenderTexture> buffer = texture.As<engine::RenderTexture>();
    if (!buffer) {
        ZVDebugger::Error("[ZVDisplayOverlay] The texture is null...");
        return;
    }
    if (m_IsTrackingModeChanging) {
        const engine::Ref<engine::RenderTexture>& shown =
            targetEye == NativeDevice::LEFT_DISPLAY ? m_HijackRenderTextureLeft : m_HijackRenderTextureRight;
        // Without a picture for this eye the buffer keeps its former content; the camera isn't
        // used as a substitute.
        if (shown) engine::Graphics::Blit(shown, buffer);
    } else if (m_RenderCamera) {
        m_RenderCamera->SetTargetTexture(buffer);
    }
}

void ZVDisplayOverlay::OnDestroy() {
    OverlayBase::OnDestroy();
    Unsubscribe();
}

}  // namespace dirudu
