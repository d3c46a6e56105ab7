/*
 * Builds the calibration page in code, registers it as a template and hangs one instance under the
 * follow-camera canvas. Control runs in a fixed order: the template is registered first,
 * LoadRoutine finds the canvas, OnLoad instantiates the page there and gives it to a mediator, and
 * OnUnload undoes OnLoad. BuildPage fills the fields of the page component, which is how other
 * code reaches the texts, buttons, toggles and bars made here.
 */
#include "home/dialogs/ImuCalibrationModule.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/views/RootView.h"
#include "home/dialogs/imu/ImuCalibrationMediator.h"
#include "home/dialogs/imu/UICompImuCalibration.h"
#include "mvc/Facade.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/components/UICompDynMask.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "ui/pictures/Picture.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::Vector2;

const Color kBackground(0.08f, 0.1f, 0.14f, 0.92f);
const Color kAccent(0.3f, 0.7f, 1.0f, 1.0f);

// The size equals that of the panel and its background, 640 by 420, so each page covers the whole
// panel and child positions mean the same on all of them.
Ref<engine::SceneObject> Page(const char* name, const Ref<engine::Transform>& parent) {
    Ref<engine::SceneObject> page = engine::SceneObject::Create(name, parent);
    page->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(640, 420));
    return page;
}

// A text whose key the page sets.
// A text of the page in the language of the moment, by its key.
void Keyed(const Ref<engine::Text>& text, const char* key) {
    // The texts given here are created empty; what they show comes from the key on the added
    // component.
    text->sceneObject()->AddComponent<TextLocalizationTarget>()->languageKey = key;
}

// A button's label by key.
void KeyedButton(const Ref<engine::Button>& button, const char* key) {
    // A button without a text child is passed over silently and gets no key.
    if (const Ref<engine::Text> label = button->GetComponentInChildren<engine::Text>()) Keyed(label, key);
}

// A button showing a picture of the table in its middle.
void ShowIcon(const Ref<engine::Button>& button, const char* picture) {
    Ref<engine::SceneObject> icon = engine::SceneObject::Create("Icon", button->transform());
    // The icon scales with the button: a button of 56 by 56 gets an icon of 33.6 by 33.6.
    const Vector2 size = button->GetComponent<engine::RectTransform>()->sizeDelta() * 0.6f;
    icon->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    Ref<engine::Image> image = icon->AddComponent<engine::Image>();
    // The icon lies over the button, so it must not catch the laser in the button's place.
    image->SetRaycastTarget(false);
    Picture::Show(image, picture);
}

// Unlike Keyed, this sets no key: it returns the localization component, so that the page can
// change the key as the calibration moves on. The component needs its text assigned by hand.
Ref<TMPUGUILocalizationTarget> KeyText(const char* name, const Ref<engine::Transform>& parent, const Vector2& at, const Vector2& size,
                                       int fontSize) {
    Ref<engine::Text> text = notices::Label(name, parent, at, size, fontSize, "");
    Ref<TMPUGUILocalizationTarget> target = text->sceneObject()->AddComponent<TMPUGUILocalizationTarget>();
    target->m_TxtPro = text;
    return target;
}

// A bar that fills by a percentage: the frame, the mask that moves and the fill inside it.
Ref<UICompDynMask> Bar(const char* name, const Ref<engine::Transform>& parent, float y) {
    // The nesting is frame, then mask, then fill, and the component on the frame is given all
    // three rectangles. They start at the same 400 by 16, so a change to one size has to be made
    // to the others as well.
    Ref<engine::Image> frame = notices::Panel(name, parent, Vector2(0, y), Vector2(400, 16), Color(1, 1, 1, 0.15f));
    Ref<engine::SceneObject> object = frame->sceneObject();
    Ref<engine::Image> mask = notices::Panel("Mask", object->transform(), Vector2(0, 0), Vector2(400, 16), Color(0, 0, 0, 0));
    Ref<engine::Image> fill = notices::Panel("Fill", mask->transform(), Vector2(0, 0), Vector2(400, 16), kAccent);
    Ref<UICompDynMask> bar = object->AddComponent<UICompDynMask>();
    bar->m_Parent = frame->rectTransform();
    bar->m_Mask = mask->rectTransform();
    bar->m_Child = fill->rectTransform();
    bar->m_MaskType = UICompDynMask::MASK_TYPE::C_2_LR;
    return bar;
}

// The box and its mark are separate images: the toggle sits on the box and shows its state through
// the smaller mark, starting unchecked.
Ref<engine::Toggle> Check(const char* name, const Ref<engine::Transform>& parent, const Vector2& at) {
    Ref<engine::Image> box = notices::Panel(name, parent, at, Vector2(24, 24), Color(1, 1, 1, 0.3f));
    Ref<engine::Image> mark = notices::Panel("Checkmark", box->transform(), Vector2(0, 0), Vector2(16, 16), Color(0.3f, 0.9f, 0.4f, 1));
    Ref<engine::Toggle> toggle = box->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(mark);
    toggle->SetIsOn(false);
    return toggle;
}

Ref<engine::SceneObject> BuildPage() {
    Ref<engine::SceneObject> root = engine::SceneObject::Create(ImuCalibrationModule::VIEW_TEMPLATE);
    // The root is switched off before the page component is added, so the page stays inactive
    // while its fields are still being filled.
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    Ref<UICompImuCalibration> page = root->AddComponent<UICompImuCalibration>();
    // 1.5 m ahead of the head, in the millimetres of the follow-camera canvas; its own canvas so
    // that the laser reaches the buttons.
    Ref<engine::SceneObject> panel = engine::SceneObject::Create("Panel", root->transform());
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(640, 420));
    panel->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    panel->AddComponent<CanvasRaycastTarget>();
    panel->transform()->SetLocalPosition(engine::Vector3(0, 0, 1500));
    const Ref<engine::Transform> content = panel->transform();
    notices::Panel("Background", content, Vector2(0, 0), Vector2(640, 420), kBackground);

    // The start, running and finish pages lie on top of each other and none is switched off here;
    // showing one at a time is left to the code that drives the page.
    page->m_StartPage = Page("StartPage", content);
    Keyed(notices::Label("Title", page->m_StartPage->transform(), Vector2(0, 130), Vector2(600, 50), 30, ""),
          "imu_calibration_title");
    Keyed(notices::Label("Text", page->m_StartPage->transform(), Vector2(0, 30), Vector2(560, 120), 20, ""),
          "imu_calibration_intro");
    page->m_BtnStart = notices::TextButton("BtnStart", page->m_StartPage->transform(), Vector2(0, -130), Vector2(200, 56), "");
    KeyedButton(page->m_BtnStart, "imu_calibration_start");

    page->m_RunningPage = Page("RunningPage", content);
    const Ref<engine::Transform> running = page->m_RunningPage->transform();
    page->m_TextPhaseTitle = KeyText("TextPhaseTitle", running, Vector2(0, 170), Vector2(600, 44), 28);
    // The two phase images share one position and size and differ in colour, so they cover each
    // other exactly whenever both are active.
    page->m_ImgPhase1 = notices::Panel("ImgPhase1", running, Vector2(-250, 90), Vector2(60, 60), kAccent);
    page->m_ImgPhase2 = notices::Panel("ImgPhase2", running, Vector2(-250, 90), Vector2(60, 60), Color(1.0f, 0.7f, 0.3f, 1));
    page->m_BlinkHintUp = notices::Panel("BlinkHintUp", running, Vector2(250, 120), Vector2(40, 40), Color(1, 0.85f, 0.3f, 1))->sceneObject();
    page->m_BlinkHintDown = notices::Panel("BlinkHintDown", running, Vector2(250, 60), Vector2(40, 40), Color(1, 0.85f, 0.3f, 1))->sceneObject();
    // Makes a transparent row that only groups its children, whose positions are relative to it.
    // The rows are 80 high and placed at 20 and −80, which leaves a gap of 20 between them; moving
    // a row takes its check box, texts and bar along.
    const auto step = [&](const char* name, float y) {
        Ref<engine::Image> row = notices::Panel(name, running, Vector2(0, y), Vector2(560, 80), Color(0, 0, 0, 0));
        return row->rectTransform();
    };
    page->m_LayoutStep1 = step("LayoutStep1", 20);
    page->m_TogPhaseStatsStep1 = Check("TogPhaseStatsStep1", page->m_LayoutStep1, Vector2(-260, 20));
    page->m_TextPhaseStep1 = KeyText("TextPhaseStep1", page->m_LayoutStep1, Vector2(20, 20), Vector2(500, 30), 20);
    // The second text of the step occupies the same place as the first and starts hidden, so the
    // two must be switched in turn or they overprint. Step 2 is built the same way.
    page->m_TextPhaseStep1_ = KeyText("TextPhaseStep1_", page->m_LayoutStep1, Vector2(20, 20), Vector2(500, 30), 20);
    page->m_TextPhaseStep1_->sceneObject()->SetActive(false);
    page->m_PhaseMaskStep1 = Bar("PhaseMaskStep1", page->m_LayoutStep1, -15);
    page->m_LayoutStep2 = step("LayoutStep2", -80);
    page->m_TogPhaseStatsStep2 = Check("TogPhaseStatsStep2", page->m_LayoutStep2, Vector2(-260, 20));
    page->m_TextPhaseStep2 = KeyText("TextPhaseStep2", page->m_LayoutStep2, Vector2(20, 20), Vector2(500, 30), 20);
    page->m_TextPhaseStep2_ = KeyText("TextPhaseStep2_", page->m_LayoutStep2, Vector2(20, 20), Vector2(500, 30), 20);
    page->m_TextPhaseStep2_->sceneObject()->SetActive(false);
    page->m_PhaseMaskStep2 = Bar("PhaseMaskStep2", page->m_LayoutStep2, -15);
    page->m_TextPhaseHint = KeyText("TextPhaseHint", running, Vector2(0, -160), Vector2(600, 30), 18);

    page->m_FinishPage = Page("FinishPage", content);
    Ref<engine::Image> finish = notices::Panel("LayoutFinish", page->m_FinishPage->transform(), Vector2(0, 40), Vector2(600, 160), Color(0, 0, 0, 0));
    page->m_LayoutFinish = finish->rectTransform();
    Keyed(notices::Label("Text", finish->transform(), Vector2(0, 0), Vector2(560, 120), 26, ""), "imu_calibration_complete");
    page->m_BtnFinish = notices::TextButton("BtnFinish", page->m_FinishPage->transform(), Vector2(0, -130), Vector2(200, 56), "");
    KeyedButton(page->m_BtnFinish, "common_confirm");

    // The close button hangs on the panel rather than on a page, so it stays available whichever
    // page is shown.
    page->m_BtnClose = notices::TextButton("BtnClose", content, Vector2(280, 170), Vector2(56, 56), "");
    ShowIcon(page->m_BtnClose, "close");
    return root;
}

}  // namespace

// Registers a function, not a finished page: each run of it builds a new set of objects. It has to
// come before OnLoad, which otherwise stops at its template check.
void ImuCalibrationModule::RegisterTemplates() { engine::Templates::Register(VIEW_TEMPLATE, [] { return BuildPage(); }); }

// Leaves m_RootCanvas untouched when the root view or its "Canvas" child is not found; the failure
// is reported later, in OnLoad.
engine::Routine ImuCalibrationModule::LoadRoutine(const ModuleParameters&) {
    Ref<RootView> root = RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    co_await engine::NextFrame{};
    if (root)
        if (Ref<engine::Transform> canvas = root->transform()->Find("Canvas")) m_RootCanvas = canvas->sceneObject();
}

// Needs the canvas that LoadRoutine stored, so it must run after it. On an early return the facade
// is set but there is neither view nor mediator, a state OnUnload has to accept.
void ImuCalibrationModule::OnLoad() {
    Facade = mvc::Facade::GetInstance(NAME);
    if (!m_RootCanvas || !engine::Templates::Exists(VIEW_TEMPLATE)) {
        // If both are missing, the warning names the canvas only.
        ZVLogger::Warning(std::string("[ImuCalibrationModule] no page: ") + (m_RootCanvas ? "no template" : "no canvas"));
        return;
    }
    m_ImuCalibrationView = engine::Templates::Instantiate(VIEW_TEMPLATE, m_RootCanvas->transform());
    if (!m_ImuCalibrationView) return;
    m_ImuCalibrationView->SetName(VIEW_TEMPLATE);
    // Position and rotation are reset so that the page's placement comes from the panel's own
    // offset inside it.
    m_ImuCalibrationView->transform()->SetLocalPosition(engine::Vector3::zero);
    m_ImuCalibrationView->transform()->SetLocalRotation(engine::Quaternion::identity);
    m_ImuCalibrationView->SetActive(false);
    // The mediator is created last, when the view is named, placed and closed.
    Facade->RegisterMediator(std::make_shared<ImuCalibrationMediator>(m_ImuCalibrationView));
}

void ImuCalibrationModule::OnUnload() {
    // The mediator goes before the view because it was built around that view.
    if (Facade) Facade->RemoveMediator(ImuCalibrationMediator::NAME);
    if (m_ImuCalibrationView) engine::Object::Destroy(m_ImuCalibrationView);
    // Clearing the reference keeps a second unload from destroying the view again. The canvas
    // belongs to the root view and is left in place.
    m_ImuCalibrationView = {};
}

}  // namespace dirudu
