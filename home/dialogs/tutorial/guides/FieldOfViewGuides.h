#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "home/dialogs/tutorial/TutorialDotView.h"

namespace dirudu {

// The field-of-view page's frame of four corners: it stays in front of the wearer's eyes and
// follows the head slowly, so that the glasses can be adjusted until all four corners show.
class FOVWithCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_CornersTrans;
    bool useRelative = true;
    float originDistance = 0.0f;

    // The remembered camera; else the glasses' centre camera anchor, else the main camera.
    engine::Ref<engine::Transform> CenterCamera();
    // Places the frame in front of the camera at its distance there; called by the creating node
    // in place of resetting the template's pose.
    void SetPos();

    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> m_CenterCamera;
};

// The field-of-view page's dots: the tutorial's items less the page itself, showing the last.
class FovGuideDotView : public TutorialDotView {
public:
    void OnEnable() override;
    // Marks the dots; the row's visibility is the page's.
    void SetIndexState(int index) override;
};

// The field-of-view page's tip, after the glasses model.
class FovGuideTip : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_Content;

    void OnEnable() override;
    // Of "a|b", a in the first start-up's run and b afterwards.
    static std::string GetRealKey(const std::string& key);
};

}  // namespace dirudu
