#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Sequence.h"

namespace dirudu {

// The hover-in and hover-out of a video's detail panel: five parts move and scale between their
// start and target poses and fade in and out together, over 1 s with out-exponential easing.
// A new hover stops the running one where it is. Main thread.
class YoutubeItemTweenHandle : public engine::Behaviour {
public:
    static constexpr float kSeconds = 1.0f;

    engine::Ref<engine::SceneObject> Profile, Num, Time;
    engine::Ref<engine::CanvasGroup> CanvasGroup_Profile, CanvasGroup_Num, CanvasGroup_Time;
    engine::Ref<engine::Text> Title, SubTitle;
    engine::Vector3 StartPos_Profile, StartScale_Profile, TargetPos_Profile, TargetScale_Profile;
    engine::Vector3 StartPos_Num, StartScale_Num, TargetPos_Num, TargetScale_Num;
    engine::Vector3 StartPos_Title, StartScale_Title, TargetPos_Title, TargetScale_Title;
    engine::Vector3 StartPos_SubTitle, StartScale_SubTitle, TargetPos_SubTitle, TargetScale_SubTitle;
    engine::Vector3 StartPos_Time, StartScale_Time, TargetPos_Time, TargetScale_Time;
    // The panel's local position while shown.
    engine::Vector3 OriginLocalPos;

    void OnHover();
    void OnExit();

    bool IsHover() const { return m_IsHover; }
    const tween::Sequence& HoverTween() const { return m_HoverTween; }
    const tween::Sequence& OutTween() const { return m_OutTween; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The start poses are taken once, before the first hover at the latest.
    void TakeStart();

    bool m_Started = false;
    bool m_IsHover = false;
    tween::Sequence m_OutTween, m_HoverTween;
};

}  // namespace dirudu
