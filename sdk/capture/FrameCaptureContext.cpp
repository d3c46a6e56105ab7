/*
 * Assembles a capture from parts chosen by the parameters and drives them as one. StartCaptureMode
 * builds and links the parts, StartCapture and StopCapture switch the encoder and the frame
 * source, and Release takes everything apart. A single initialised flag guards these steps, so
 * starting, stopping or releasing an unbuilt context does nothing. The factory shares ownership of
 * its contexts, which keeps them alive until their release.
 */
#include "sdk/capture/FrameCaptureContext.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/app/Application.h"
#include "sdk/capture/EditorFrameProvider.h"
#include "sdk/capture/ExtraFrameBlender.h"
#include "sdk/capture/ImageEncoder.h"
#include "sdk/capture/NullDataFrameProvider.h"
#include "sdk/capture/RGBCameraFrameProvider.h"
#include "sdk/capture/VideoEncoder.h"
#include "sdk/capture/ZVCaptureBehaviour.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/device/ZVSupportedFeature.h"
#include "sdk/core/session/ZVSessionBehaviour.h"

namespace dirudu {

std::vector<std::shared_ptr<FrameCaptureContext>> FrameCaptureContextFactory::m_ContextList;

namespace {

// An existing behaviour of the type in the scene, else a new one from its template.
template <class Behaviour>
engine::Ref<CaptureBehaviourBase> FindOrMake() {
    if (auto existing = engine::Object::FindObjectOfType<Behaviour>()) return existing;
    engine::Ref<engine::Transform> parent;
    // The new object becomes a sibling of the session's behaviour; with no session behaviour the
    // parent stays empty.
    if (auto session = ZVSessionManager::Instance().SessionBehaviour()) parent = session->transform()->parent();
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(Behaviour::TemplatePath, parent);
    engine::Ref<Behaviour> behaviour = object ? object->GetComponent<Behaviour>() : nullptr;
    if (!behaviour) throw std::runtime_error(std::string("The template \"") + Behaviour::TemplatePath + "\" is missing.");
    // Applied to the root, so the whole hierarchy above the rig survives a scene change and not
    // just the new object.
    engine::Object::DontDestroyOnLoad(object->transform()->root()->sceneObject());
    return behaviour;
}

engine::Ref<CaptureBehaviourBase> MakeBehaviour(CamMode mode) {
    if (mode == CamMode::VideoMode) return FindOrMake<ZVRecordBehaviour>();
    if (mode == CamMode::PhotoMode) return FindOrMake<ZVCaptureBehaviour>();
    throw std::logic_error("CamMode need to be set correctly for capture behaviour!");
}

std::unique_ptr<IEncoder> MakeEncoder(CamMode mode) {
    if (mode == CamMode::VideoMode) return std::make_unique<VideoEncoder>();
    if (mode == CamMode::PhotoMode) return std::make_unique<ImageEncoder>();
    throw std::logic_error("CamMode need to be set correctly for encoder!");
}

}  // namespace

FrameCaptureContext::~FrameCaptureContext() { Release(); }

void FrameCaptureContext::StartCaptureMode(const CameraParameters& parameters) {
    // A second start rebuilds from nothing: the old parts are released before new ones are made
    // for the new parameters.
    if (m_IsInitialized) {
        Release();
        ZVDebugger::Warning("[CaptureContext] Capture context has been started already, release it and restart a new one.");
    }
    ZVDebugger::Info("[CaptureContext] Create...");
    // Runs before the encoder is made, so with no behaviour held yet, CamMode::None throws here
    // and leaves the stored parameters and the flag untouched.
    if (!m_CaptureBehaviour) m_CaptureBehaviour = MakeBehaviour(parameters.camMode);
    m_CameraParameters = parameters;
    m_Encoder = MakeEncoder(parameters.camMode);
    m_Encoder->Config(parameters);
    m_Blender = std::make_unique<ExtraFrameBlender>();
    // The blender receives a plain pointer to the encoder, so the encoder object must stay in
    // place for as long as frames can reach the blender.
    m_Blender->Init(m_CaptureBehaviour->CaptureCamera, m_Encoder.get(), parameters);
    m_CaptureBehaviour->Init(this);
    // From 2 upwards means VirtualOnly and WidescreenBlend, which run on timed frames without a
    // camera picture; Blend (0) and RGBOnly (1) need a picture source.
    if (static_cast<int>(parameters.blendMode) >= 2) {
        m_FrameProvider = std::make_unique<NullDataFrameProvider>(parameters.frameRate);
    } else if (engine::Application::isEditor()) {
        m_FrameProvider = std::make_unique<EditorFrameProvider>();
    } else {
        m_FrameProvider = std::make_unique<RGBCameraFrameProvider>();
    }
    m_FrameProvider->OnUpdate += AbstractFrameProvider::UpdateImageFrame::Handler(this, &FrameCaptureContext::UpdateFrame);
    // The order matters: the blender renders with the pose the behaviour has just set. Assigning
    // the list also drops consumers added before this point.
    m_FrameConsumerList = {m_CaptureBehaviour.Get(), m_Blender.get()};
    m_IsInitialized = true;
}

void FrameCaptureContext::StartCapture() {
    if (!m_IsInitialized) return;
    ZVDebugger::Info("[CaptureContext] Start...");
    m_Encoder->Start();
    m_FrameProvider->Play();
}

void FrameCaptureContext::StopCapture() {
    if (!m_IsInitialized) return;
    ZVDebugger::Info("[CaptureContext] Stop...");
    m_Encoder->Stop();
    m_FrameProvider->Stop();
}

void FrameCaptureContext::Release() {
    if (!m_IsInitialized) return;
    ZVDebugger::Info("[CaptureContext] Release begin...");
    const auto began = std::chrono::steady_clock::now();
    // Unsubscribes with the same object and method pair that StartCaptureMode added, before the
    // blender and encoder are taken down, so no frame reaches them half released.
    m_FrameProvider->OnUpdate -= AbstractFrameProvider::UpdateImageFrame::Handler(this, &FrameCaptureContext::UpdateFrame);
    m_FrameProvider->Release();
    m_FrameProvider.reset();
    // Done while the camera still exists, so that the blender can detach its texture from it.
    m_Blender->Dispose();
    m_Encoder->Release();
    if (m_CaptureBehaviour) {
        engine::Object::DestroyImmediate(m_CaptureBehaviour->sceneObject());
        // Clearing the reference makes the next StartCaptureMode look up or build a behaviour that
        // fits its own mode.
        m_CaptureBehaviour = {};
    }
    m_FrameConsumerList.clear();
    const auto cost = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
    ZVDebugger::Info("[CaptureContext] Release end, cost:{0} ms", static_cast<long long>(cost));
    m_IsInitialized = false;
    // The factory's list may hold the last share of this context; this one keeps Remove from
    // destroying the object while its method still runs. Called from the destructor, the lock
    // yields an empty pointer.
    const auto keep = weak_from_this().lock();
    FrameCaptureContextFactory::Remove(this);
}

BlendMode FrameCaptureContext::AutoAdaptBlendMode(BlendMode mode) {
    auto device = ZVDevice::Subsystem();
    // An absent device subsystem counts as having no RGB camera.
    return device && device->IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_RGB_CAMERA) ? mode : BlendMode::VirtualOnly;
}

// Adds a consumer behind the behaviour and the blender, so it sees a frame after it was rendered.
// The pointer is not owned and must stay valid until Release clears the list; null is ignored.
FrameCaptureContext& FrameCaptureContext::Sequence(IFrameConsumer* consumer) {
    if (consumer) m_FrameConsumerList.push_back(consumer);
    return *this;
}

void FrameCaptureContext::UpdateFrame(const UniversalTextureFrame& frame) {
    // A consumer must not call Sequence or Release from OnFrame, as both change the list being
    // walked here.
    for (IFrameConsumer* consumer : m_FrameConsumerList) consumer->OnFrame(frame);
}

// Empty before the first start and again after Release, because Dispose clears the blend texture.
engine::Ref<engine::RenderTexture> FrameCaptureContext::PreviewTexture() const {
    return m_Blender ? m_Blender->BlendTexture() : engine::Ref<engine::RenderTexture>();
}

std::shared_ptr<FrameCaptureContext> FrameCaptureContextFactory::Create() {
    auto context = std::make_shared<FrameCaptureContext>();
    m_ContextList.push_back(context);
    return context;
}

void FrameCaptureContextFactory::Remove(const FrameCaptureContext* context) {
    std::erase_if(m_ContextList, [context](const auto& held) { return held.get() == context; });
}

void FrameCaptureContextFactory::DisposeAllContext() {
    // Works on a copy, because Release erases each context from m_ContextList during the loop; the
    // copy also keeps them alive until it ends.
    const auto contexts = m_ContextList;
    for (const auto& context : contexts) {
        context->StopCapture();
        context->Release();
    }
}

std::size_t FrameCaptureContextFactory::ContextCount() { return m_ContextList.size(); }

}  // namespace dirudu
