#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "sdk/extensions/streaming/observer/ObserverViewConfig.h"
#include "sdk/input/pointer/MaskTypeEnum.h"

namespace dirudu {

class ImageTrackingAnchorTool;
class ObserverConfigView;
class ZVObserverViewCapture;

// Runs the observer view in a scene: the first configuration finds the server and starts the
// capture, the capture camera follows the tracked marker plus the configured offset, and the
// layers of `mask` are the only ones it draws (Inclusive) or the ones it leaves out (Exclusive).
// Main thread only.
class ObserverViewer : public engine::Behaviour {
public:
    enum class ViewState { UnInitialized = 0, Initialized = 1, Playing = 2, Stopped = 3, Error = 4 };

    // Set in the scene.
    engine::Ref<ImageTrackingAnchorTool> PoseAlignmentTool;
    MaskTypeEnum maskType = MaskTypeEnum::Exclusive;
    int mask = 0;

    ~ObserverViewer() override;
    void Awake() override;

    void StartVideoCapture();
    void StopVideoCapture();
    void UpdateObserverViewPose(const engine::Pose& pose);
    void OnConfigrationChanged(const ObserverViewConfig& config);

    ViewState currentViewState() const { return m_State; }
    const ObserverViewConfig& CurrentConfig() const { return m_CurrentConfig; }
    ZVObserverViewCapture* ObserverCapture() const { return m_ObserverCapture.get(); }

private:
    void Fail(const char* line);

    std::shared_ptr<ZVObserverViewCapture> m_ObserverCapture;
    engine::Ref<ObserverConfigView> m_ConfigView;
    ObserverViewConfig m_CurrentConfig;
    ViewState m_State = ViewState::UnInitialized;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace dirudu
