/*
 * Builds, runs and tears down the path from the capture camera to the network. The frame provider
 * raises a frame, UpdateFrame passes it to the consumers, and the first of them, the blender,
 * commits the camera's texture to the encoder. StartCaptureMode must come before StartCapture, and
 * m_IsInitialized guards the calls that need the built objects. The parts refer to each other by
 * raw pointer, so the order in which they are made and dropped matters.
 */
#include "sdk/extensions/streaming/observer/ObserverViewFrameCaptureContext.h"

#include <stdexcept>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "sdk/extensions/streaming/observer/ObserverViewBlender.h"
#include "sdk/extensions/streaming/observer/ObserverViewFrameProvider.h"
#include "sdk/extensions/streaming/observer/ObserverViewNetWorker.h"
#include "sdk/extensions/streaming/observer/ZVObserverViewBehaviour.h"

namespace dirudu {

ObserverViewFrameCaptureContext::ObserverViewFrameCaptureContext() = default;

ObserverViewFrameCaptureContext::~ObserverViewFrameCaptureContext() { Release(); }

// Throws when no rig is in the scene and the template yields none. StartCaptureMode calls this
// before it builds the encoder, so the exception leaves no half-built pipeline behind.
engine::Ref<ZVObserverViewBehaviour> ObserverViewFrameCaptureContext::GetObserverViewCaptureBehaviour() {
    engine::Ref<ZVObserverViewBehaviour> behaviour = engine::Object::FindObjectOfType<ZVObserverViewBehaviour>();
    if (!behaviour) {
        engine::Ref<engine::Transform> parent;
        if (auto session = ZVSessionManager::Instance().SessionBehaviour()) parent = session->transform()->parent();
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(ZVObserverViewBehaviour::TemplatePath, parent);
        behaviour = object ? object->GetComponent<ZVObserverViewBehaviour>() : engine::Ref<ZVObserverViewBehaviour>{};
        if (!behaviour)
            throw std::runtime_error(std::string("The template \"") + ZVObserverViewBehaviour::TemplatePath + "\" is missing.");
    }
    engine::Object::DontDestroyOnLoad(behaviour->transform()->root()->sceneObject());
    return behaviour;
}

void ObserverViewFrameCaptureContext::StartCaptureMode(const CameraParameters& parameters) {
    m_CameraParameters = parameters;
    // Release hands the link to it, to drop after the link's current event.
    MainThreadDispather::Initialize();
    if (!m_CaptureBehaviour) m_CaptureBehaviour = GetObserverViewCaptureBehaviour();
    m_Encoder = std::make_unique<VideoEncoder>();
    m_Encoder->Config(parameters);
    m_Blender = std::make_unique<ObserverViewBlender>();
    // The blender keeps the raw encoder pointer, so the encoder has to exist before this call and
    // outlive the blender's last frame.
    m_Blender->Config(m_CaptureBehaviour->CaptureCamera, m_Encoder.get(), parameters);
    m_NetWorker = std::make_unique<ObserverViewNetWorker>(this);
    m_NetWorker->Listen();
    m_FrameProvider = std::make_unique<ObserverViewFrameProvider>(m_CaptureBehaviour->CaptureCamera, parameters.frameRate);
    // Connecting the handler sends nothing yet: the provider raises no frames until StartCapture
    // calls Play.
    m_FrameProvider->OnUpdate += [this](const UniversalTextureFrame& frame) { UpdateFrame(frame); };
    // This assignment replaces the whole list, so a consumer added with Sequence before capture
    // mode is lost. Add it afterwards.
    m_FrameConsumerList = {m_Blender.get()};
    m_IsInitialized = true;
}

void ObserverViewFrameCaptureContext::StartCapture(const std::string& ip, std::function<void(bool)> callback) {
    if (!m_IsInitialized) {
        if (callback) callback(false);
        return;
    }
    ZVDebugger::Info("[CaptureContext] Start... {0}", ip);
    m_Encoder->EncodeConfig.SetOutPutPath("rtp://" + ip + ":" + std::to_string(StreamingSettings::RtpPort()));
    // The server check may answer after this object is gone. The weak pointer expires together
    // with m_Alive, and the callback then returns before it touches a member.
    std::weak_ptr<bool> alive = m_Alive;
    m_NetWorker->CheckServerAvailable(ip, [this, alive, callback](bool available) {
        if (alive.expired()) return;
        ZVDebugger::Info("[ObserverView] CheckServerAvailable : {0}", available ? "True" : "False");
        if (available) {
            m_Encoder->Start();
            m_FrameProvider->Play();
        } else {
            // A failed check tears down the whole pipeline, so StartCaptureMode has to run again
            // before the next attempt. The caller's callback runs after this and already sees
            // IsInitialized() as false.
            Release();
        }
        if (callback) callback(available);
    });
}

// Stops the encoder and the frames but keeps the objects, so m_IsInitialized stays true and a
// later StartCapture gets past its guard.
void ObserverViewFrameCaptureContext::StopCapture() {
    if (!m_IsInitialized) return;
    ZVDebugger::Info("[CaptureContext] Stop...");
    m_Encoder->Stop();
    m_FrameProvider->Stop();
}

void ObserverViewFrameCaptureContext::Release() {
    if (!m_IsInitialized) return;
    ZVDebugger::Info("[CaptureContext] Release...");
    // The provider goes first so that no further frame can reach the blender or encoder while they
    // are taken down. The blender is then dropped before the encoder it points to.
    m_FrameProvider->Release();
    m_FrameProvider.reset();
    m_Encoder->Release();
    m_NetWorker->Close();
    m_Blender.reset();
    // Dropped after the current event of the link is done with it.
    std::shared_ptr<ObserverViewNetWorker> netWorker(m_NetWorker.release());
    // Release can be running inside the link's own callback, as after a failed server check.
    // Deleting the link here would destroy the object whose call is still on the stack, so the
    // queued lambda holds the last reference.
    MainThreadDispather::QueueOnMainThread([netWorker] {});
    m_Encoder.reset();
    if (m_CaptureBehaviour) engine::Object::DestroyImmediate(m_CaptureBehaviour->transform()->root()->sceneObject());
    m_CaptureBehaviour = {};
    m_FrameConsumerList.clear();
    m_IsInitialized = false;
}

// Keeps the requested mode just when the device reports an RGB camera. Blend, for instance,
// becomes VirtualOnly when that feature is unsupported or there is no device subsystem.
BlendMode ObserverViewFrameCaptureContext::AutoAdaptBlendMode(BlendMode mode) {
    auto device = ZVDevice::Subsystem();
    if (device && device->IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_RGB_CAMERA)) return mode;
    return BlendMode::VirtualOnly;
}

void ObserverViewFrameCaptureContext::UpdateFrame(const UniversalTextureFrame& frame) {
    for (IFrameConsumer* consumer : m_FrameConsumerList) consumer->OnFrame(frame);
}

// The list stores the pointer without owning it, so the consumer must stay valid until Release
// clears the list. Consumers get frames in the order they were added, after the blender.
ObserverViewFrameCaptureContext& ObserverViewFrameCaptureContext::Sequence(IFrameConsumer* consumer) {
    m_FrameConsumerList.push_back(consumer);
    return *this;
}

engine::Ref<engine::RenderTexture> ObserverViewFrameCaptureContext::PreviewTexture() const {
    return m_Blender ? m_Blender->BlendTexture() : engine::Ref<engine::RenderTexture>{};
}

}  // namespace dirudu
