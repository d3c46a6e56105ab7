#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/VideoEncoder.h"

namespace dirudu {

class ObserverViewBlender;
class ObserverViewFrameProvider;
class ObserverViewNetWorker;
class ZVObserverViewBehaviour;

// The observer view's pipeline: the camera rig, the encoder, the blender, the server link and
// the frame provider. Capture mode builds them; a capture checks the server and sends the picture
// by RTP to it; Release drops everything. Main thread only.
class ObserverViewFrameCaptureContext {
public:
    ObserverViewFrameCaptureContext();
    ~ObserverViewFrameCaptureContext();
    ObserverViewFrameCaptureContext(const ObserverViewFrameCaptureContext&) = delete;
    ObserverViewFrameCaptureContext& operator=(const ObserverViewFrameCaptureContext&) = delete;

    void StartCaptureMode(const CameraParameters& parameters);
    // Joins the server at ip and, when it is there, starts sending "rtp://<ip>:<RTP port>";
    // otherwise releases everything. Answers false at once before capture mode.
    void StartCapture(const std::string& ip, std::function<void(bool)> callback);
    void StopCapture();
    void StopCaptureMode() { Release(); }
    void Release();

    // The mode itself without an RGB camera, VirtualOnly with none.
    static BlendMode AutoAdaptBlendMode(BlendMode mode);
    void UpdateFrame(const UniversalTextureFrame& frame);
    ObserverViewFrameCaptureContext& Sequence(IFrameConsumer* consumer);

    engine::Ref<ZVObserverViewBehaviour> GetBehaviour() const { return m_CaptureBehaviour; }
    ObserverViewFrameProvider* GetFrameProvider() const { return m_FrameProvider.get(); }
    VideoEncoder* GetEncoder() const { return m_Encoder.get(); }
    ObserverViewNetWorker* GetNetWorker() const { return m_NetWorker.get(); }
    CameraParameters RequestCameraParam() const { return m_CameraParameters; }
    engine::Ref<engine::RenderTexture> PreviewTexture() const;
    bool IsInitialized() const { return m_IsInitialized; }
    // The rig already in the scene, or a new one from its template, kept across scene loads.
    static engine::Ref<ZVObserverViewBehaviour> GetObserverViewCaptureBehaviour();

private:
    std::unique_ptr<ObserverViewBlender> m_Blender;
    std::unique_ptr<ObserverViewFrameProvider> m_FrameProvider;
    engine::Ref<ZVObserverViewBehaviour> m_CaptureBehaviour;
    std::unique_ptr<ObserverViewNetWorker> m_NetWorker;
    std::unique_ptr<VideoEncoder> m_Encoder;
    CameraParameters m_CameraParameters;
    bool m_IsInitialized = false;
    std::vector<IFrameConsumer*> m_FrameConsumerList;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace dirudu
