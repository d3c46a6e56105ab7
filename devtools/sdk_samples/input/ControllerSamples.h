#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/events/EventInterfaces.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ControllerHandEnum.h"

namespace dirudu {

class TargetModelDisplayCtrl;

// A head-locked panel with everything the input reports about the controller of the shown hand,
// and a log of its last presses (at most m_MaxLine lines). With two controllers the hand whose
// trigger went down last is shown.
class ControllerInfoDisplayUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> mainInfoText;
    engine::Ref<engine::Text> extraInfoText;
    // The head to follow; none: the session's centre camera anchor, else the main camera.
    engine::Ref<engine::Transform> m_CenterCamera;
    int m_MaxLine = 20;

    void Update() override;
    // Appends a line to the press log, dropping the oldest beyond m_MaxLine; empty text is ignored.
    void AddExtraInfo(const std::string& infoStr);
    void FollowMainCam();
    void RefreshInfoTexts();
    void PrintInputState();

    const std::string& extraInfo() const { return m_ExtraInfoStr; }
    ControllerHandEnum currentDebugHand() const { return m_CurrentDebugHand; }

private:
    std::string m_ExtraInfoStr;
    ControllerHandEnum m_CurrentDebugHand = ControllerHandEnum::Right;
};

// A cube that turns with the controller, goes green under the pointer and white when it leaves,
// takes a random colour when clicked; the right controller's APP click recentres the world.
class CubeInteractiveTest : public engine::Behaviour,
                            public engine::IPointerClickHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void ResetWorldMatrix();

    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
};

// Buzzes a controller briefly when one of the buttons goes down on it.
class SimpleControllerVibration : public engine::Behaviour {
public:
    float vibrationTime = 0.06f;
    std::vector<ControllerButton> vibrationButtons{ControllerButton::TRIGGER, ControllerButton::APP, ControllerButton::HOME};

    void Update() override;
};

// Puts a panel of its own on the phone's controller screen: once the virtual displayer is in the
// scene, a copy of the panel template goes under the displayer's canvas, when it has one.
class UserDefinePanel : public engine::Behaviour {
public:
    // A view template.
    std::string m_UserDefinePanel;

    void Start() override;

private:
    engine::Routine RigistUserDefinePanel();
};

// The phone screen's controls of the scene's model viewer: each colour button paints the model
// with its own image's colour, the slider scales it, reset puts it back and the slider to 0, and
// show and hide bring the base controller panel up and down.
class CustomVirtualControlerUI : public engine::Behaviour {
public:
    engine::Ref<engine::Button> showBtn;
    engine::Ref<engine::Button> hideBtn;
    engine::Ref<engine::SceneObject> baseControllerPanel;
    std::vector<engine::Ref<engine::Button>> colorBtns;
    engine::Ref<engine::Button> resetBtn;
    engine::Ref<engine::Slider> scaleSlider;

    void Start() override;
    void Init();
    void OnColorButtonClick(int index);
    void OnScaleSliderValueChanged(float val);
    void OnResetButtonClick();
    void SetBaseControllerEnabled(bool isEnabled);

    const engine::Ref<TargetModelDisplayCtrl>& modelCtrl() const { return m_ModelCtrl; }

private:
    engine::Ref<TargetModelDisplayCtrl> m_ModelCtrl;
};

// The texts of the SDK's API page; it has no behaviour.
class XRAPIPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> display_match;
    engine::Ref<engine::Text> input_match;
};

}  // namespace dirudu
