/*
 * Drives the observer view from configuration to running stream. A configuration received in the
 * Initialized state starts a server search, a found server starts capture mode, and its success
 * starts the stream and sets Playing; stopping undoes the two steps in reverse. m_State decides
 * which requests are accepted. Callbacks hold a weak pointer to m_Alive and return early once the
 * viewer is destroyed.
 */
#include "sdk/extensions/streaming/observer/ObserverViewer.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/anchors/tools/ImageTrackingAnchorTool.h"
#include "sdk/extensions/streaming/LocalServerSearcher.h"
#include "sdk/extensions/streaming/observer/ObserverConfigView.h"
#include "sdk/extensions/streaming/observer/ObserverViewFrameCaptureContext.h"
#include "sdk/extensions/streaming/observer/ZVObserverViewBehaviour.h"
#include "sdk/extensions/streaming/observer/ZVObserverViewCapture.h"

namespace dirudu {

namespace {
std::string Text(const CaptureResolution& r) { return "(" + std::to_string(r.width) + ", " + std::to_string(r.height) + ")"; }
}  // namespace

ObserverViewer::~ObserverViewer() {
    // Members are destroyed after this body, so a callback that Dispose answers at once still
    // finds m_Alive and the other members valid.
    if (m_ObserverCapture) m_ObserverCapture->Dispose();
}

void ObserverViewer::Awake() {
    engine::Object::DontDestroyOnLoad(transform()->root()->sceneObject());
    ZVObserverViewCapture::CreateAsync(false, [this](std::shared_ptr<ZVObserverViewCapture> capture) { m_ObserverCapture = std::move(capture); });
    // This check expects the callback to have run before CreateAsync returned. Without a capture
    // the state still becomes Initialized, and StartVideoCapture later returns without starting.
    if (!m_ObserverCapture) ZVDebugger::Error("[ObserverViewer] Failed to create VideoCapture Instance!");
    m_State = ViewState::Initialized;
    std::weak_ptr<bool> alive = m_Alive;
    m_ConfigView = engine::Object::FindObjectOfType<ObserverConfigView>();
    // The view and the anchor tool keep these callbacks in their own lists and may outlive the
    // viewer, hence the check of alive in each.
    if (m_ConfigView)
        m_ConfigView->OnConfigrationChanged.push_back([this, alive](ObserverViewConfig config) {
            if (!alive.expired()) OnConfigrationChanged(config);
        });
    if (PoseAlignmentTool)
        PoseAlignmentTool->OnAnchorPoseUpdate.push_back([this, alive](const engine::Pose& pose) {
            if (!alive.expired()) UpdateObserverViewPose(pose);
        });
}

void ObserverViewer::OnConfigrationChanged(const ObserverViewConfig& config) {
    ZVDebugger::Info("[ObserverViewer] OnConfigrationChanged : " + config.serverIP);
    m_CurrentConfig = config;
    // While playing, just the debug panel follows at once. A new offset is used from the next
    // marker pose on, and a new server address is stored without moving the running stream.
    if (m_State == ViewState::Playing) {
        ObserverViewFrameCaptureContext* context = m_ObserverCapture ? m_ObserverCapture->GetContext() : nullptr;
        if (context && context->GetBehaviour()) context->GetBehaviour()->SwitchDebugPanel(config.useDebugUI);
        return;
    }
    // In the Stopped and Error states a configuration is stored but does not restart the capture;
    // that takes a direct call of StartVideoCapture.
    if (m_State != ViewState::Initialized) return;
    std::weak_ptr<bool> alive = m_Alive;
    LocalServerSearcher::Instance().Search([this, alive](ServerInfoResult result) {
        if (alive.expired()) return;
        // A failed search leaves the state at Initialized, so the next configuration searches
        // again.
        if (!result.isSuccess || !result.endPoint) {
            ZVDebugger::Warning("[ObserverViewer] Can not find observerview server.");
            return;
        }
        ZVDebugger::Info("[ObserverViewer] Find observerview server success,ipaddress:" + result.endPoint->address + ":" +
                         std::to_string(result.endPoint->port));
        // The search checked that the answer came from the host it names.
        m_CurrentConfig.serverIP = result.endPoint->address;
        StartVideoCapture();
    });
}

void ObserverViewer::Fail(const char* line) {
    m_State = ViewState::Error;
    ZVDebugger::Error(line);
}

void ObserverViewer::StartVideoCapture() {
    // Stopped and Error are let through, so a capture can be started again after either of them.
    if (m_State == ViewState::UnInitialized || m_State == ViewState::Playing) {
        ZVDebugger::Warning("[ObserverViewer] StartVideoCapture faild : Current view state is in illegal status.");
        return;
    }
    std::vector<CaptureResolution> offered = ZVObserverViewCapture::SupportedResolutions();
    // Picks the fewest pixels: of 1920x1080 (2,073,600) and 1280x720 (921,600) it takes the
    // second. On a tie the earlier entry wins, and an empty list gives end(), which selects the
    // fallback below.
    const auto smallest = std::min_element(offered.begin(), offered.end(), [](const CaptureResolution& a, const CaptureResolution& b) {
        return a.width * a.height < b.width * b.height;
    });
    const CaptureResolution resolution = smallest != offered.end() ? *smallest : CaptureResolution{1280, 720, 30};
    ZVDebugger::Info("[ObserverViewer] Get CameraResolution:" + Text(resolution));
    const std::vector<int> rates = ZVObserverViewCapture::GetSupportedFrameRatesForResolution(resolution);
    // The highest rate offered for that resolution, so {15, 30} gives 30; an empty list also gives
    // 30.
    const int frameRate = rates.empty() ? 30 : *std::max_element(rates.begin(), rates.end());
    ZVDebugger::Info("[ObserverViewer] Get CameraFramerate:{0}", frameRate);
    if (!m_ObserverCapture) return;
    ZVDebugger::Info("[ObserverViewer] Created VideoCapture Instance!");
    CameraParameters parameters(CamMode::VideoMode, BlendMode::Blend);
    parameters.hologramOpacity = 0.0f;
    parameters.frameRate = frameRate;
    parameters.cameraResolutionWidth = resolution.width;
    parameters.cameraResolutionHeight = resolution.height;
    parameters.pixelFormat = CapturePixelFormat::BGRA32;
    std::weak_ptr<bool> alive = m_Alive;
    m_ObserverCapture->StartObserverViewModeAsync(
        parameters, AudioState::ApplicationAndMicAudio,
        [this, alive](ObserverViewCaptureResult mode) {
            if (alive.expired()) return;
            // Logged on failure as well; the success() check that follows is what decides.
            ZVDebugger::Info("[ObserverViewer] Started Video Capture Mode!");
            if (!mode.success()) return Fail("[ObserverViewer] Started Video Capture Mode faild！");
            // The stream needs the pipeline that capture mode builds, so it is requested from
            // inside that step's callback. The address is read at this point, not when the start
            // was requested.
            m_ObserverCapture->StartObserverViewAsync(m_CurrentConfig.serverIP, [this, alive](ObserverViewCaptureResult stream) {
                if (alive.expired()) return;
                ZVDebugger::Info("[ObserverViewer] Started Recording Video!");
                if (!stream.success()) return Fail("[ObserverViewer] Started Video Capture Mode faild！");
                // The rig's settings are applied here because OnConfigrationChanged leaves it
                // alone until the state is Playing. A debug switch changed during the start is
                // picked up from m_CurrentConfig.
                if (ZVObserverViewBehaviour* rig = m_ObserverCapture->GetContext()->GetBehaviour().Get()) {
                    rig->SwitchDebugPanel(m_CurrentConfig.useDebugUI);
                    // With mask 5 (bits 0 and 2), Inclusive draws those two layers and Exclusive
                    // draws all the others. The default, Exclusive with mask 0, gives ~0 and so
                    // draws every layer.
                    rig->SetCullingMask(maskType == MaskTypeEnum::Inclusive ? mask : ~mask);
                }
                m_State = ViewState::Playing;
            });
        },
        true);
}

void ObserverViewer::StopVideoCapture() {
    // The state stays Playing until both stop steps have succeeded. If the first fails, the state
    // becomes Error and capture mode is not asked to stop.
    if (m_State != ViewState::Playing || !m_ObserverCapture) {
        ZVDebugger::Warning("[ObserverViewer] StopVideoCapture faild : Current view state is in illegal status.");
        return;
    }
    ZVDebugger::Info("[ObserverViewer] Stop Video Capture!");
    std::weak_ptr<bool> alive = m_Alive;
    m_ObserverCapture->StopObserverViewAsync([this, alive](ObserverViewCaptureResult stopped) {
        if (alive.expired()) return;
        ZVDebugger::Info("[ObserverViewer] Stopped Recording Video!");
        if (!stopped.success()) return Fail("[ObserverViewer] Stopped Video Capture faild！");
        m_ObserverCapture->StopObserverViewModeAsync([this, alive](ObserverViewCaptureResult mode) {
            if (alive.expired()) return;
            ZVDebugger::Info("[ObserverViewer] Stopped Video Capture Mode!");
            if (!mode.success()) return Fail("[ObserverViewer] Stopped Video Capture Mode faild！");
            m_State = ViewState::Stopped;
        });
    });
}

void ObserverViewer::UpdateObserverViewPose(const engine::Pose& pose) {
    ObserverViewFrameCaptureContext* context = m_ObserverCapture ? m_ObserverCapture->GetContext() : nullptr;
    engine::Ref<ZVObserverViewBehaviour> rig = context ? context->GetBehaviour() : engine::Ref<ZVObserverViewBehaviour>{};
    // There is no rig before capture mode or after a release; poses arriving then are dropped, not
    // kept for later.
    if (!rig) return;
    // The offset is added along the axes the pose is given in and is not turned by the marker's
    // rotation. A marker at (1, 0, 2) with offset (0, 0.1, 0) puts the camera root at (1, 0.1, 2)
    // however the marker is turned.
    rig->UpdatePose(engine::Pose(pose.position + m_CurrentConfig.offset, pose.rotation));
}

}  // namespace dirudu
