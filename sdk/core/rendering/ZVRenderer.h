#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "sdk/core/rendering/FocusDistanceTarget.h"
#include "sdk/core/rendering/RenderingTypes.h"
#include "sdk/core/session/ISessionRenderer.h"

namespace dirudu {

class IFrameProcessor;
class NativeRenderring;
class ZVTrackingModeChangedListener;

// The stereo renderer, a component on the session's scene object: it points the two eye cameras
// at the next pair of a ring of eye textures every frame and, at the end of the frame, hands the
// frame (head pose, focus plane, present time, change flag, eye textures) to the native rendering
// module on the engine's render thread. It starts once the phone's virtual display runs. While
// the tracking changes mode it submits the tip's pictures instead of the eye textures. A frame
// processor, when set, takes over the eye textures and the submission.
//
// The state is written on both threads (the start, pause and resume events run on the render
// thread) and is atomic; everything else is the main thread's. Each queued frame has a record of
// its own, and native rendering is destroyed on the render thread after the events queued before.
class ZVRenderer : public engine::Behaviour, public ISessionRenderer, public FocusDistanceTarget {
public:
    // The render thread's events.
    static constexpr int SETRENDERTEXTUREEVENT = 1;
    static constexpr int STARTNATIVERENDEREVENT = 2;
    static constexpr int RESUMENATIVERENDEREVENT = 3;
    static constexpr int PAUSENATIVERENDEREVENT = 4;
    static constexpr int SUBMIT_EVENT = 6;

    static constexpr float m_DefaultFocusDistance = 1.4f;
    // The eye textures' size against the left display's; the application sets it from its debug
    // settings before the session starts.
    static inline float ScaleFactor = 1.0f;

    ZVRenderer();
    ~ZVRenderer() override;

    // The native rendering module of the renderer that started last (made on first read when
    // none did). Main thread.
    static std::shared_ptr<dirudu::NativeRenderring> NativeRenderring();
    static void SetNativeRenderring(std::shared_ptr<dirudu::NativeRenderring> native);
    // The project renders in linear colour space.
    static bool isLinearColorSpace();

    // Binds the eye cameras (no depth texture, the whole viewport, driven by the renderer) and
    // starts up; only the first time.
    void Initialize(const engine::Ref<engine::Camera>& left, const engine::Ref<engine::Camera>& right) override;
    // Running only: no more frames, then the native pause on the render thread.
    void Pause() override;
    // 0.3 s later, when paused: the native resume on the render thread.
    void Resume() override;
    bool IsRunning() const override { return CurrentState() == RendererState::Running; }
    void Destroy() override;

    // Frames built from now on go through the processor.
    void SetFrameProcessor(std::shared_ptr<IFrameProcessor> processor);
    // The focus plane's distance in front of the head; every later frame says it changed.
    void SetFocusDistance(float distance) override;
    float FocusDistance() const { return m_FocusDistance; }
    RendererState CurrentState() const;
    void SetCurrentState(RendererState state);
    // The session's tracking-mode change listener; null without a session.
    std::shared_ptr<ZVTrackingModeChangedListener> TrackingLostListener() const;

    // An eye texture of that size times ScaleFactor: 24-bit depth, the default colour format,
    // anti-aliased as the project allows.
    engine::Ref<engine::RenderTexture> GenRenderTexture(int width, int height);
    // While trackChanging, the frames show leftRT and rightRT instead of the eye textures.
    void OnTrackStateChanged(bool trackChanging, engine::Ref<engine::RenderTexture> leftRT,
                             engine::Ref<engine::RenderTexture> rightRT);

    engine::Ref<engine::Camera> leftCamera;
    engine::Ref<engine::Camera> rightCamera;
    // The eye cameras rendered into a fresh pair this frame.
    bool frameReady() const { return m_FrameReady; }
    // The ring: textures 2k and 2k + 1 are pair k (left, right).
    const std::vector<engine::Ref<engine::RenderTexture>>& eyeTextures() const { return m_EyeTextures; }
    int EyeTextureCount() const { return static_cast<int>(m_EyeTextures.size()); }

    void Update() override;
    void OnDestroy() override;
    // The end of the frame, which the renderer's own routine runs: the frame's record written and
    // its event queued for the render thread.
    void EndOfFrame();

    // What the render thread's events reach: the state, the native module and the processor.
    struct RenderSide;

private:
    engine::Routine StartUp();
    engine::Routine EndOfFrameLoop();
    void DelayResume();
    void CreateRenderTextures();
    std::uint64_t NativePointerOf(const engine::Ref<engine::RenderTexture>& texture) const;
    void QueueEvent(int eventID);

    std::shared_ptr<RenderSide> m_RenderSide;
    bool m_FrameReady = false;
    float m_FocusDistance = m_DefaultFocusDistance;
    std::vector<engine::Ref<engine::RenderTexture>> m_EyeTextures;
    // The eye textures' native pointers, looked up each frame.
    std::vector<std::pair<const engine::RenderTexture*, std::uint64_t>> m_RTDict;
    bool m_IsTrackChanging = false;
    engine::Ref<engine::RenderTexture> m_HijackRenderTextureLeft;
    engine::Ref<engine::RenderTexture> m_HijackRenderTextureRight;
    int m_CurrentEyeTextureIdx = 0;
    int m_NextEyeTextureIdx = 0;
    ZVFrameFlags m_FrameChangedType = ZVFrameFlags::FRAME_CHANGED_NONE;
    std::shared_ptr<ZVTrackingModeChangedListener> m_TrackingLostListener;
    // A full record ring (a render thread that lags the ring's length) is logged once.
    bool m_WarnedRecordsFull = false;
};

}  // namespace dirudu
