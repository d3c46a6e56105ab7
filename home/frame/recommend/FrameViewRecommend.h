#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

class FrameRecommendDisplayView;
class GLTFModel;

// The frame of the configuration's recommendation links: its display pages through them, and a
// 3D model may stand with it. While the pointer is on it the wall leaves the touch pad to it: the
// first movement of a drag decides whether the drag turns the wall (mostly sideways) or pages the
// display. Main thread.
class FrameViewRecommend : public FrameViewSystem {
public:
    // Squared drag steps below this do not decide a drag's direction.
    static constexpr float ZERO_DELTA = 1e-10f;

    // Template settings.
    engine::Ref<engine::Transform> m_RootAnchor;
    engine::Ref<FrameRecommendDisplayView> m_FrameRecommendDisplayView;
    engine::Ref<engine::Transform> m_Root3DModel;
    float hoverScale = 1.2f;

    FrameViewRecommend();
    ~FrameViewRecommend() override;

    void OnFeedData() override;
    void OnRefresh() override {}
    void AnalysisEvent() override {}
    bool Hover() override;
    bool Out() override;
    void DoHoverAnimation() override;
    void DoNormalAnimation() override;
    void OnEnterEditorMode() override;
    void OnExitEditorMode() override;
    void OnDestroy() override;

    void LoadGLTFModel();
    void BeginScrollFrame();
    void EndScrollFrame();
    // True when the step is taken here (turning the wall, or not yet decided), so the display
    // does not page.
    bool ScrollingFrame(const engine::Vector2& delta);

    GLTFModel* GltfModel() const { return m_GltfModel.get(); }
    bool WaitingCheckScroll() const { return m_WaitingCheckScroll; }
    bool UseChildPageScroll() const { return m_UseChildPageScroll; }

private:
    std::unique_ptr<GLTFModel> m_GltfModel;
    bool m_WaitingCheckScroll = false;
    bool m_UseChildPageScroll = false;
    // The wall left the touch pad to this frame at its hover.
    bool m_HoldsRotation = false;
};

}  // namespace dirudu
