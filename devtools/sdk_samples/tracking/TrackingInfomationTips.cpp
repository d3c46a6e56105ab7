/*
 * Covers the scene with a tip while there are no head poses. Awake makes the handlers, OnEnable
 * subscribes them, and Start remembers the eye cameras' masks and shows the first tip. From then
 * on the tracker's events drive ShowTips, which changes the tip and the masks together. Tips are
 * kept by type in m_TipsDict and hidden, not destroyed, when another takes over.
 */
#include "devtools/sdk_samples/tracking/TrackingInfomationTips.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

// None would also give the lost-tracking name, but ShowTips returns before it asks for a template
// for None.
const char* TemplateName(TrackingInfomationTips::TipType type) {
    return type == TrackingInfomationTips::TipType::UnInitialized ? "UnInitializedTip" : "LostTrackingTip";
}

}  // namespace

int TrackingInfomationTips::LayerMaskToLayer(int mask) {
    // Unsigned, so that bit 31 can be tested like the others. The scan runs from the top: mask 20,
    // bits 4 and 2, gives 4.
    const unsigned bits = static_cast<unsigned>(mask);
    for (int layer = 31; layer >= 0; --layer)
        if (bits & (1u << layer)) return layer;
    return -1;
}

void TrackingInfomationTips::Awake() {
    if (!AwakeSingleton()) return;
    m_PoseReady = [this] {
        ZVDebugger::Info("[ZVHMDPoseTracker] OnHMDPoseReady");
        ShowTips(TipType::None);
    };
    m_LostTracking = [this] {
        ZVDebugger::Info("[ZVHMDPoseTracker] OnHMDLostTracking:" + ToString(ZVFrame::LostTrackingReason()));
        ShowTips(TipType::LostTracking);
    };
}

void TrackingInfomationTips::Start() {
    if (isDirty) return;
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker()) {
        centerCamera = tracker->centerCamera;
        // These are the masks that ShowTips(None) gives back. They must be read before the
        // ShowTips call below, which overwrites them on the cameras.
        if (tracker->leftCamera) originLayerLCam = tracker->leftCamera->cullingMask();
        if (tracker->rightCamera) originLayerRCam = tracker->rightCamera->cullingMask();
    }
    m_Started = true;
    ShowTips(TipType::UnInitialized);
}

void TrackingInfomationTips::OnEnable() {
    if (isDirty) return;
    ZVHMDPoseTracker::OnHMDPoseReady += m_PoseReady;
    ZVHMDPoseTracker::OnHMDLostTracking += m_LostTracking;
}

void TrackingInfomationTips::OnDisable() {
    ZVHMDPoseTracker::OnHMDPoseReady -= m_PoseReady;
    ZVHMDPoseTracker::OnHMDLostTracking -= m_LostTracking;
}

void TrackingInfomationTips::OnDestroy() {
    // The handlers capture this, so they come off before the tips are destroyed.
    OnDisable();
    // Tips are made under the centre camera or with no parent, never under this object, so they
    // would not go with it.
    for (auto& [type, tip] : m_TipsDict)
        if (tip) engine::Object::Destroy(tip);
    m_TipsDict.clear();
    DestroySingleton();
}

void TrackingInfomationTips::SetEyeMasks(int left, int right) {
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker) return;
    if (tracker->leftCamera) tracker->leftCamera->SetCullingMask(left);
    if (tracker->rightCamera) tracker->rightCamera->SetCullingMask(right);
}

void TrackingInfomationTips::ShowTips(TipType type) {
    // An event before the start would hand back masks not yet remembered.
    if (!m_Started) return;
    if (type == TipType::None) {
        if (m_CurrentTip) m_CurrentTip->SetActive(false);
        m_CurrentTip = {};
        m_CurrentType = TipType::None;
        SetEyeMasks(originLayerLCam, originLayerRCam);
        return;
    }
    // For a type not seen before, operator[] adds an empty entry, which leads to making the tip.
    // If that fails the entry stays empty and the next call tries again.
    engine::Ref<engine::SceneObject> tip = m_TipsDict[type];
    if (!tip) {
        const engine::Ref<engine::Transform> parent = centerCamera ? centerCamera->transform() : engine::Ref<engine::Transform>();
        tip = engine::Templates::Instantiate(TemplateName(type), parent);
        if (tip) {
            // SetLayer takes a number and m_TipsLayer is a mask. Only the tip and its direct
            // children are moved, so a template has to keep what it draws at that depth; an empty
            // mask leaves the layers alone.
            const int layer = LayerMaskToLayer(m_TipsLayer);
            if (layer >= 0) {
                tip->SetLayer(layer);
                for (int i = 0; i < tip->transform()->childCount(); ++i)
                    tip->transform()->GetChild(i)->sceneObject()->SetLayer(layer);
            }
            m_TipsDict[type] = tip;
        }
    }
    // Comparing with the new tip keeps a repeated call for the same type from switching it off and
    // on again.
    if (m_CurrentTip && m_CurrentTip != tip) m_CurrentTip->SetActive(false);
    if (tip) tip->SetActive(true);
    m_CurrentTip = tip;
    m_CurrentType = type;
    SetEyeMasks(m_TipsLayer, m_TipsLayer);
}

}  // namespace dirudu
