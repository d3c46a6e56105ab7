#pragma once

#include <map>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/threading/SingletonBehaviour.h"

namespace dirudu {

// While head tracking is starting or lost, a tip in front of the eyes, and the eye cameras draw
// only the tips' layer; once poses come, the eyes get their own masks back. The tips are the
// templates "UnInitializedTip" and "LostTrackingTip", made under the centre camera on first use.
class TrackingInfomationTips : public SingletonBehaviour<TrackingInfomationTips> {
public:
    enum class TipType { UnInitialized = 0, LostTracking = 1, None = 2 };

    // The layer mask of the tips; set in the scene.
    int m_TipsLayer = 0;

    void ShowTips(TipType type);
    // The number of the mask's highest set bit; -1 for an empty mask.
    static int LayerMaskToLayer(int mask);

    TipType currentTipType() const { return m_CurrentType; }
    engine::Ref<engine::SceneObject> currentTip() const { return m_CurrentTip; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetEyeMasks(int left, int right);

    std::map<TipType, engine::Ref<engine::SceneObject>> m_TipsDict;
    engine::Ref<engine::SceneObject> m_CurrentTip;
    TipType m_CurrentType = TipType::None;
    engine::Ref<engine::Camera> centerCamera;
    int originLayerLCam = 0;
    int originLayerRCam = 0;
    bool m_Started = false;
    ZVEvent<>::Handler m_PoseReady;
    ZVEvent<>::Handler m_LostTracking;
};

}  // namespace dirudu
