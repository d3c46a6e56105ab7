#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "home/frame/views/FrameViewBase.h"
#include "tween/Tween.h"

namespace dirudu {

// The base of the system and recommendation frames: a tinted background and a title that shows
// whole while the pointer rests on the frame and cut with an ellipsis otherwise (and at once when
// the frame is picked up), and the click analytics of a system frame. Main thread.
class FrameViewSystem : public FrameViewBase {
public:
    static constexpr const char* CLICK_EVENT = "vezaruvuzer_home_widget_click";
    static constexpr int TITLE_FONT_SIZE = 12;
    static constexpr float SCALE_SECONDS = 0.7f;

    // Template settings.
    engine::Color backgroundColor = engine::Color::white;
    engine::Ref<engine::Texture> backgroundTex;
    engine::Ref<engine::MeshRenderer> backgroundRender;
    engine::Ref<engine::TextMesh> titleTxt;
    // Run after every accepted click; set by the concrete frame.
    std::function<void()> OnViewClick;

    void SetTitleViewEffect(bool enabled);
    void DoScaleAnimation(float scale);
    void UpdateTweenAnimation();

    void Start() override;
    void Update() override;
    bool Hover() override;
    bool Out() override;
    bool Down() override;
    bool Up() override;
    bool Click() override;

    virtual void DoNormalAnimation();
    virtual void DoHoverAnimation();
    virtual void AnalysisEvent();

protected:
    // CLICK_EVENT for the frame as a system one, with the jump it makes.
    void LogClick(const std::string& jumpType, const std::string& jumpUnionLink) const;

    tween::Tween m_ScaleTween;
    bool m_IsPressAnimStatus = false;
    bool m_IsHoverAnimStatus = false;
    bool m_LastPickUpStatus = false;
};

}  // namespace dirudu
