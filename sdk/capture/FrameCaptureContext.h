#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "sdk/capture/AbstractFrameProvider.h"
#include "sdk/capture/BlenderBase.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/IEncoder.h"

namespace dirudu {

// One capture's pipeline: the capture behaviour (the camera rig in the scene), the encoder, the
// blender and the frame provider. Each frame of the provider goes to the consumers in order: the
// behaviour moves the rig to the frame's head pose, then the blender renders and commits. Main
// thread only.
class FrameCaptureContext : public std::enable_shared_from_this<FrameCaptureContext> {
public:
    FrameCaptureContext() = default;
    ~FrameCaptureContext();
    FrameCaptureContext(const FrameCaptureContext&) = delete;
    FrameCaptureContext& operator=(const FrameCaptureContext&) = delete;

    // Builds the pipeline; a wrong camMode throws std::logic_error to the caller.
    void StartCaptureMode(const CameraParameters& parameters);
    void StartCapture();
    void StopCapture();
    void StopCaptureMode() { Release(); }
    // Also takes the context out of the factory's list.
    void Release();
    // The given mode where the glasses have an RGB camera, else VirtualOnly.
    static BlendMode AutoAdaptBlendMode(BlendMode mode);
    FrameCaptureContext& Sequence(IFrameConsumer* consumer);
    void UpdateFrame(const UniversalTextureFrame& frame);

    CaptureBehaviourBase* GetBehaviour() const { return m_CaptureBehaviour.Get(); }
    AbstractFrameProvider* GetFrameProvider() const { return m_FrameProvider.get(); }
    BlenderBase* GetBlender() const { return m_Blender.get(); }
    IEncoder* GetEncoder() const { return m_Encoder.get(); }
    CameraParameters RequestCameraParam() const { return m_CameraParameters; }
    engine::Ref<engine::RenderTexture> PreviewTexture() const;
    bool IsInitialized() const { return m_IsInitialized; }

private:
    std::unique_ptr<BlenderBase> m_Blender;
    std::unique_ptr<IEncoder> m_Encoder;
    CameraParameters m_CameraParameters;
    std::unique_ptr<AbstractFrameProvider> m_FrameProvider;
    engine::Ref<CaptureBehaviourBase> m_CaptureBehaviour;
    bool m_IsInitialized = false;
    std::vector<IFrameConsumer*> m_FrameConsumerList;
};

// Makes the capture objects' contexts and keeps the live ones, for the global stop.
class FrameCaptureContextFactory {
public:
    static std::shared_ptr<FrameCaptureContext> Create();
    // Takes a released context out of the list, so that it does not outlive its capture.
    static void Remove(const FrameCaptureContext* context);
    static void DisposeAllContext();
    static std::size_t ContextCount();

private:
    static std::vector<std::shared_ptr<FrameCaptureContext>> m_ContextList;
};

}  // namespace dirudu
