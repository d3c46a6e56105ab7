/*
 * Holds the behaviours of the controller samples: an info panel, an interactive cube, a vibration
 * trigger and two that serve the phone's screen. The panel and the vibration poll ZVInput every
 * frame, while the cube combines polling with pointer events and a click listener. The phone's
 * model controls work by callback instead: Init looks up the model controller once, and the button
 * and slider listeners pass their values on to it. Widget references are tested before use, so a
 * partly wired object still runs.
 */
#include "devtools/sdk_samples/input/ControllerSamples.h"

#include <cstdio>
#include <random>

#include "devtools/sdk_samples/tracking/TargetModelDisplayCtrl.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {
namespace {

// Gives three decimals, so 1.5 reads "1.500". snprintf stops at 31 characters and the end mark, so
// a huge value is cut short instead of overrunning the buffer.
std::string F3(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}
std::string F3(const engine::Vector2& v) { return "(" + F3(v.x) + ", " + F3(v.y) + ")"; }
std::string F3(const engine::Vector3& v) { return "(" + F3(v.x) + ", " + F3(v.y) + ", " + F3(v.z) + ")"; }
std::string F3(const engine::Quaternion& q) {
    return "(" + F3(q.x) + ", " + F3(q.y) + ", " + F3(q.z) + ", " + F3(q.w) + ")";
}
const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// ------------------------------------------------------------------ controller info panel

void ControllerInfoDisplayUI::Update() {
    // With one controller or none the shown hand follows the domain hand every frame. With two it
    // changes only on a trigger press; if both triggers go down in the same frame the right hand
    // wins, because it is tested first.
    if (ZVInput::GetAvailableControllersCount() <= 1) {
        m_CurrentDebugHand = ZVInput::DomainHand();
    } else if (ZVInput::GetButtonDown(ControllerHandEnum::Right, ControllerButton::TRIGGER)) {
        m_CurrentDebugHand = ControllerHandEnum::Right;
    } else if (ZVInput::GetButtonDown(ControllerHandEnum::Left, ControllerButton::TRIGGER)) {
        m_CurrentDebugHand = ControllerHandEnum::Left;
    }
    // The hand is settled before the presses are read, so the trigger press that switches hands is
    // itself logged, for the new hand.
    const ControllerHandEnum hand = m_CurrentDebugHand;
    const std::pair<ControllerButton, const char*> presses[] = {
        {ControllerButton::TRIGGER, "trigger_btn"}, {ControllerButton::HOME, "home_btn"}, {ControllerButton::APP, "app_btn"}};
    for (const auto& [button, name] : presses)
        if (ZVInput::GetButtonDown(hand, button)) AddExtraInfo(std::string(name) + "_down");
    for (const auto& [button, name] : presses)
        if (ZVInput::GetButtonUp(hand, button)) AddExtraInfo(std::string(name) + "_up");
    FollowMainCam();
    RefreshInfoTexts();
}

void ControllerInfoDisplayUI::AddExtraInfo(const std::string& infoStr) {
    if (infoStr.empty()) return;
    m_ExtraInfoStr += m_ExtraInfoStr.empty() ? infoStr : "\n" + infoStr;
    // The line count is one more than the number of line breaks. A call removes at most one line,
    // so the limit holds as long as infoStr has no breaks of its own: with m_MaxLine at 20, the
    // 21st entry pushes out the first.
    int lines = 1;
    for (char c : m_ExtraInfoStr) lines += c == '\n';
    if (lines > m_MaxLine) {
        const std::size_t end = m_ExtraInfoStr.find('\n');
        // No break found means that even a single line is over the limit (m_MaxLine below 1), so
        // the log is emptied.
        m_ExtraInfoStr = end == std::string::npos ? std::string() : m_ExtraInfoStr.substr(end + 1);
    }
}

void ControllerInfoDisplayUI::FollowMainCam() {
    engine::Ref<engine::Transform> camera = m_CenterCamera;
    if (!camera) camera = ZVSessionManager::Instance().CenterCameraAnchor();
    if (!camera) {
        if (engine::Ref<engine::Camera> main = engine::Camera::main()) camera = main->transform();
    }
    // When no camera is found the panel keeps its last pose.
    if (camera) transform()->SetPositionAndRotation(camera->position(), camera->rotation());
}

void ControllerInfoDisplayUI::RefreshInfoTexts() {
    using Feature = ControllerAvailableFeature;
    const ControllerHandEnum hand = m_CurrentDebugHand;
    std::string info = "controller count: " + std::to_string(ZVInput::GetAvailableControllersCount());
    info += std::string("\ntype: ") + ToString(ZVInput::GetControllerType());
    info += std::string("\ncurrent debug hand: ") + ToString(hand);
    // Availability is asked without naming a hand, so these lines do not change with the shown
    // hand; the readings after them do.
    const std::pair<const char*, Feature> features[] = {
        {"\nposition available: ", Feature::CONTROLLER_AVAILABLE_FEATURE_POSITION},
        {"\nrotation available: ", Feature::CONTROLLER_AVAILABLE_FEATURE_ROTATION},
        {"\ngyro available: ", Feature::CONTROLLER_AVAILABLE_FEATURE_GYRO},
        {"\naccel available: ", Feature::CONTROLLER_AVAILABLE_FEATURE_ACCEL},
        {"\nmag available: ", Feature::CONTROLLER_AVAILABLE_FEATURE_MAG},
        {"\nbattery available: ", Feature::CONTROLLER_AVAILABLE_FEATURE_BATTERY},
        {"\nvibration available: ", Feature::CONTROLLER_AVAILABLE_FEATURE_HAPTIC_VIBRATE},
    };
    // The std::string around Bool is needed because two char pointers cannot be added together.
    for (const auto& [label, feature] : features) info += label + std::string(Bool(ZVInput::GetControllerAvailableFeature(feature)));
    info += "\nrotation: " + F3(ZVInput::GetRotation(hand));
    info += "\nposition: " + F3(ZVInput::GetPosition(hand));
    info += "\ntouch: " + F3(ZVInput::GetTouch(hand));
    const std::pair<const char*, ControllerButton> held[] = {
        {"\ntrigger button: ", ControllerButton::TRIGGER}, {"\nhome button: ", ControllerButton::HOME},
        {"\napp button: ", ControllerButton::APP},         {"\ngrip button: ", ControllerButton::GRIP},
        {"\ntouchpad button: ", ControllerButton::TOUCHPAD_BUTTON},
    };
    for (const auto& [label, button] : held) info += label + std::string(Bool(ZVInput::GetButton(hand, button)));
    info += "\ngyro: " + F3(ZVInput::GetGyro(hand));
    info += "\naccel: " + F3(ZVInput::GetAccel(hand));
    info += "\nmag: " + F3(ZVInput::GetMag(hand));
    info += "\nbattery: " + std::to_string(ZVInput::GetControllerBattery(hand));
    if (mainInfoText) mainInfoText->SetText(info);
    if (extraInfoText) extraInfoText->SetText(m_ExtraInfoStr);
    PrintInputState();
}

// Writes one log entry for each refresh, which Update makes every frame. The buttons are read
// without naming a hand, unlike on the panel; only the touch at the end belongs to the shown hand.
void ControllerInfoDisplayUI::PrintInputState() {
    using B = ControllerButton;
    const std::string state = ZVVirtualDisplayer::SystemButtonState()->ToString();
    engine::Debug::Log(std::string("istouching:") + Bool(ZVInput::IsTouching()) + " getbutton app:" + Bool(ZVInput::GetButton(B::APP)) +
                       " trigger:" + Bool(ZVInput::GetButton(B::TRIGGER)) + " home:" + Bool(ZVInput::GetButton(B::HOME)) +
                       " \ngetbuttondown app:" + Bool(ZVInput::GetButtonDown(B::APP)) + " trigger:" + Bool(ZVInput::GetButtonDown(B::TRIGGER)) +
                       " home:" + Bool(ZVInput::GetButtonDown(B::HOME)) + " \ngetbuttonup app:" + Bool(ZVInput::GetButtonUp(B::APP)) +
                       " trigger:" + Bool(ZVInput::GetButtonUp(B::TRIGGER)) + " home:" + Bool(ZVInput::GetButtonUp(B::HOME)) +
                       " \norigin touch:[" + state + "] gettouch:" + F3(ZVInput::GetTouch(m_CurrentDebugHand)));
}

// ------------------------------------------------------------------ cube

void CubeInteractiveTest::Awake() { m_MeshRenderer = GetComponent<engine::MeshRenderer>(); }

void CubeInteractiveTest::Start() {
    ZVInput::AddClickListener(ControllerHandEnum::Right, ControllerButton::APP,
                              ControllerState::ButtonAction(this, &CubeInteractiveTest::ResetWorldMatrix));
}

// The removal rebuilds the action from the same object and method instead of keeping a handle, so
// hand, button and method have to stay the same here and in Start.
void CubeInteractiveTest::OnDestroy() {
    ZVInput::RemoveClickListener(ControllerHandEnum::Right, ControllerButton::APP,
                                 ControllerState::ButtonAction(this, &CubeInteractiveTest::ResetWorldMatrix));
}

void CubeInteractiveTest::ResetWorldMatrix() {
    engine::Debug::Log("ResetWorldMatrix");
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker()) tracker->ResetWorldMatrix(false);
}

// The rotation is overwritten every frame, so a turn given to the cube elsewhere does not last.
void CubeInteractiveTest::Update() { transform()->SetRotation(ZVInput::GetRotation()); }

void CubeInteractiveTest::OnPointerClick(engine::PointerEventData&) {
    // The generator is static: it is seeded at the first click and shared by the cubes, and later
    // clicks continue its sequence.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float r = unit(random), g = unit(random), b = unit(random);
    // The clicked colour lasts until the pointer next leaves or enters, since those handlers set
    // the colour of the same material.
    if (m_MeshRenderer && m_MeshRenderer->material()) m_MeshRenderer->material()->SetColor(engine::Color(r, g, b, 1.0f));
}

void CubeInteractiveTest::OnPointerEnter(engine::PointerEventData&) {
    if (m_MeshRenderer && m_MeshRenderer->material()) m_MeshRenderer->material()->SetColor(engine::Color(0, 1, 0, 1));
}

void CubeInteractiveTest::OnPointerExit(engine::PointerEventData&) {
    if (m_MeshRenderer && m_MeshRenderer->material()) m_MeshRenderer->material()->SetColor(engine::Color(1, 1, 1, 1));
}

// ------------------------------------------------------------------ vibration

void SimpleControllerVibration::Update() {
    // Hands and buttons are tested independently: a press on both controllers in one frame buzzes
    // both, and two listed buttons going down together on one controller send it two requests.
    for (ControllerButton button : vibrationButtons) {
        for (ControllerHandEnum hand : {ControllerHandEnum::Right, ControllerHandEnum::Left})
            if (ZVInput::GetButtonDown(hand, button)) ZVInput::TriggerHapticVibration(hand, vibrationTime, 200.0f, 0.8f);
    }
}

// ------------------------------------------------------------------ the phone's panel

void UserDefinePanel::Start() { StartCoroutine(RigistUserDefinePanel()); }

// Looks again after each frame until a displayer exists, inactive ones included, so it keeps
// waiting while there is none. A displayer without a canvas ends the routine with nothing added.
engine::Routine UserDefinePanel::RigistUserDefinePanel() {
    engine::Ref<ZVVirtualDisplayer> displayer;
    while (!(displayer = engine::Object::FindObjectOfType<ZVVirtualDisplayer>(true))) co_await engine::EndOfFrame{};
    if (engine::Ref<engine::Canvas> canvas = displayer->GetComponentInChildren<engine::Canvas>(true))
        engine::Templates::Instantiate(m_UserDefinePanel, canvas->transform());
}

// ------------------------------------------------------------------ the phone's model controls

void CustomVirtualControlerUI::Start() { Init(); }

// Meant to run once, from Start: a second call would add the listeners again and each click would
// act twice. A model controller that appears after this search is not picked up.
void CustomVirtualControlerUI::Init() {
    m_ModelCtrl = engine::Object::FindObjectOfType<TargetModelDisplayCtrl>();
    engine::Ref<CustomVirtualControlerUI> self(this);
    // Each listener keeps its own copy of the index, so it still names the right button after the
    // loop. Empty entries get no listener but keep their place in the count.
    for (size_t i = 0; i < colorBtns.size(); ++i)
        if (colorBtns[i])
            colorBtns[i]->onClick().AddListener([self, index = static_cast<int>(i)] {
                if (self) self->OnColorButtonClick(index);
            });
    if (showBtn)
        showBtn->onClick().AddListener([self] {
            if (self) self->SetBaseControllerEnabled(true);
        });
    if (hideBtn)
        hideBtn->onClick().AddListener([self] {
            if (self) self->SetBaseControllerEnabled(false);
        });
    if (resetBtn)
        resetBtn->onClick().AddListener([self] {
            if (self) self->OnResetButtonClick();
        });
    if (scaleSlider)
        scaleSlider->onValueChanged().AddListener([self](float val) {
            if (self) self->OnScaleSliderValueChanged(val);
        });
}

void CustomVirtualControlerUI::OnColorButtonClick(int index) {
    // A bad index, an empty entry or a missing model controller turns the click into nothing. The
    // colour is read from the button's image at the click, so recolouring the image changes what
    // the model gets.
    if (index < 0 || static_cast<size_t>(index) >= colorBtns.size() || !colorBtns[index] || !m_ModelCtrl) return;
    if (engine::Ref<engine::Image> image = colorBtns[index]->image()) m_ModelCtrl->ChangeModelColor(image->color());
}

void CustomVirtualControlerUI::OnScaleSliderValueChanged(float val) {
    if (m_ModelCtrl) m_ModelCtrl->ChangeModelScale(val);
}

void CustomVirtualControlerUI::OnResetButtonClick() {
    if (m_ModelCtrl) m_ModelCtrl->ResetModel();
    // The slider is set outside the model test, so it returns to 0 even when no model controller
    // was found.
    if (scaleSlider) scaleSlider->SetValue(0.0f);
}

// The show button has to sit outside this panel, or hiding the panel would take away the way to
// bring it back.
void CustomVirtualControlerUI::SetBaseControllerEnabled(bool isEnabled) {
    if (baseControllerPanel) baseControllerPanel->SetActive(isEnabled);
}

}  // namespace dirudu
