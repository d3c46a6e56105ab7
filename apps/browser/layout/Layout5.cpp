#include "apps/browser/layout/Layout5.h"

#include <cmath>
#include <string>

#include "apps/browser/WebViewMediator.h"
#include "apps/browser/layout/SmartLayoutRoot.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/MessageDialog.h"
#include "home/frame/FrameViewMenu.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/window/MovableWidget.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/scan/ScanManager.h"
#include "tween/TransformTweens.h"
#include "ui/localization/Localization.h"
#include "ui/math/TransformUtil.h"

namespace dirudu {

namespace {

engine::Ref<engine::Transform> HomeRoot() {
    engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>();
    return home ? home->transform() : engine::Ref<engine::Transform>();
}

void LogBadIndex(int index) { ZVLogger::Error("error open web index " + std::to_string(index)); }

// A rotation without roll.
engine::Quaternion NoRoll(const engine::Quaternion& rotation) {
    const engine::Vector3 euler = rotation.EulerAngles();
    return engine::Quaternion::Euler(euler.x, euler.y, 0.0f);
}

}  // namespace

engine::Ref<Layout5> Layout5::Create(float offset) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, HomeRoot());
    engine::Ref<Layout5> layout = object ? object->GetComponent<Layout5>() : engine::Ref<Layout5>();
    if (!layout) {
        ZVLogger::Error(std::string(TEMPLATE) + " missing");
        if (object) engine::Object::Destroy(object);
        return {};
    }
    object->SetName(OBJECT_NAME);
    engine::Ref<engine::Camera> camera = CacheTransform::mainCamera();
    const engine::Vector3 forward = camera ? camera->transform()->forward() : engine::Vector3::forward;
    layout->transform()->SetPosition(forward * offset);
    layout->transform()->SetRotation(engine::Quaternion::LookRotation(forward, engine::Vector3::up));
    layout->transform()->SetLocalScale(engine::Vector3::one);
    object->SetActive(true);
    layout->_widgets.assign(SlotCount, nullptr);
    return layout;
}

void Layout5::Start() {
    Listen(true);
    PlaceSlots();
}

void Layout5::OnDestroy() { Listen(false); }

void Layout5::Listen(bool listen) {
    if (listen == m_Listening) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    const EventCenter::Handler avoid(this, &Layout5::OnAvoidHitWidgets);
    const EventCenter::Handler show(this, &Layout5::OnShowAllOpenedWidget);
    if (listen) {
        bus->AddEventListener(Constant::Event_Home_Avoid_Hit_Widgets, avoid);
        bus->AddEventListener(Constant::Event_Home_Show_All_Opened_Widget, show);
    } else {
        bus->RemoveEventListener(Constant::Event_Home_Avoid_Hit_Widgets, avoid);
        bus->RemoveEventListener(Constant::Event_Home_Show_All_Opened_Widget, show);
    }
    m_Listening = listen;
}

void Layout5::PlaceSlots() {
    const float r = _defaultRadius;
    const float a = _defaultAngle;
    const auto place = [&](int index, float angle) {
        if (!InRange(index) || !TransList[static_cast<std::size_t>(index)]) return;
        const float radians = angle * engine::Mathf::Deg2Rad;
        const engine::Ref<engine::Transform>& slot = TransList[static_cast<std::size_t>(index)];
        slot->SetLocalPosition(engine::Vector3(r * std::sin(radians), 0, r * std::cos(radians)));
        slot->SetLocalRotation(engine::Quaternion::Euler(0, angle, 0));
    };
    place(0, -2 * a);
    place(1, -a);
    if (InRange(2) && TransList[2]) TransList[2]->SetLocalPosition(engine::Vector3(0, 0, r));
    place(3, a);
    place(4, 2 * a);
}

void Layout5::OnAvoidHitWidgets(const std::any&, const EventCenter::Args&) {
    if (WebViewMediator::isOpeningWeb) HidePlusDisplay();
}

void Layout5::OnShowAllOpenedWidget(const std::any&, const EventCenter::Args&) {
    if (WebViewMediator::isOpeningWeb && WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around) RefreshAddBtnDisplay();
}

// --- Slots -------------------------------------------------------------------------------------

int Layout5::GetBlankPosIndex() const {
    for (int index : SlotOrder)
        if (_displayArray[static_cast<std::size_t>(index)] == 0) return index;
    return -1;
}

engine::Ref<engine::Transform> Layout5::GetTransformByIndex(int index) const {
    return InRange(index) ? TransList[static_cast<std::size_t>(index)] : engine::Ref<engine::Transform>();
}

int Layout5::SlotOf(const engine::Ref<MovableWidget>& widget) const {
    if (!widget) return -1;
    for (int i = 0; i < SlotCount; ++i)
        if (_widgets[static_cast<std::size_t>(i)].Get() == widget.Get()) return i;
    return -1;
}

bool Layout5::IsUsed(int index) const {
    return index >= 0 && index < SlotCount && _displayArray[static_cast<std::size_t>(index)] == 1 && _widgets[static_cast<std::size_t>(index)];
}

const engine::Ref<MovableWidget>& Layout5::WidgetAt(int index) const {
    static const engine::Ref<MovableWidget> none;
    return index >= 0 && index < SlotCount ? _widgets[static_cast<std::size_t>(index)] : none;
}

void Layout5::OpenNewWeb(const engine::Ref<MovableWidget>& widget, int index) {
    if (index < 0 || index >= SlotCount) {
        LogBadIndex(index);
        return;
    }
    _widgets[static_cast<std::size_t>(index)] = widget;
    _displayArray[static_cast<std::size_t>(index)] = 1;
    RefreshAddBtnDisplay();
}

void Layout5::BeChildOfLayout5(const engine::Ref<MovableWidget>& widget, int index) {
    if (!InRange(index)) {
        LogBadIndex(index);
        return;
    }
    if (widget) widget->transform()->SetParent(transform(), true);
}

void Layout5::AllWidgetBeChild() {
    for (int i = 0; i < SlotCount; ++i)
        if (_widgets[static_cast<std::size_t>(i)]) BeChildOfLayout5(_widgets[static_cast<std::size_t>(i)], i);
}

void Layout5::CloseWeb(const engine::Ref<MovableWidget>& widget) {
    const int slot = SlotOf(widget);
    if (slot >= 0) {
        _displayArray[static_cast<std::size_t>(slot)] = 0;
        _widgets[static_cast<std::size_t>(slot)] = nullptr;
        switch (slot) {
            case 1:
                if (IsUsed(0)) MoveWidget(0, 1);
                break;
            case 3:
                if (IsUsed(4)) MoveWidget(4, 3);
                break;
            case 2:
                if (IsUsed(3)) {
                    MoveWidget(3, 2);
                    if (IsUsed(4)) MoveWidget(4, 3);
                } else if (IsUsed(1)) {
                    MoveWidget(1, 2);
                    if (IsUsed(0)) MoveWidget(0, 1);
                }
                break;
            default:
                break;
        }
    }
    RefreshAddBtnDisplay();
}

void Layout5::MoveWidget(int from, int to) {
    if (!IsUsed(from) || to < 0 || to >= SlotCount) return;
    engine::Ref<MovableWidget> widget = _widgets[static_cast<std::size_t>(from)];
    _displayArray[static_cast<std::size_t>(from)] = 0;
    if (WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around) {
        if (engine::Ref<engine::Transform> slot = GetTransformByIndex(to))
            widget->TranslateWidget(slot->position(), slot->rotation(), slot->localScale(), nullptr, MoveSeconds);
    }
    _widgets[static_cast<std::size_t>(to)] = widget;
    _displayArray[static_cast<std::size_t>(to)] = 1;
    _widgets[static_cast<std::size_t>(from)] = nullptr;
}

// --- Add markers -------------------------------------------------------------------------------

void Layout5::HidePlusDisplay() {
    for (const engine::Ref<engine::Transform>& slot : TransList)
        if (slot) slot->sceneObject()->SetActive(false);
}

void Layout5::CheckDisplay(int index) {
    for (int neighbour : {index - 1, index + 1}) {
        if (neighbour < 0 || neighbour >= SlotCount || _displayArray[static_cast<std::size_t>(neighbour)] != 0) continue;
        if (engine::Ref<engine::Transform> slot = GetTransformByIndex(neighbour)) slot->sceneObject()->SetActive(true);
    }
}

void Layout5::RefreshAddBtnDisplay() {
    HidePlusDisplay();
    if (WebViewMediator::isOneWebMax || WebViewMediator::CurrentWebBrowserState != WebBrowserState::Around) return;
    for (int i = 0; i < SlotCount; ++i)
        if (_displayArray[static_cast<std::size_t>(i)] == 1) CheckDisplay(i);
}

void Layout5::MoveScaleToChild() {
    const engine::Vector3 scale = transform()->localScale();
    for (const engine::Ref<engine::Transform>& slot : TransList) {
        if (!slot) continue;
        const engine::Vector3 own = slot->localScale();
        slot->SetLocalScale(engine::Vector3(own.x * scale.x, own.y * scale.y, own.z * scale.z));
    }
    transform()->SetLocalScale(engine::Vector3::one);
}

// --- Arrangements ------------------------------------------------------------------------------

void Layout5::EnterLayout(const engine::Ref<MovableWidget>& centerWidget) {
    switch (WebViewMediator::CurrentWebBrowserState) {
        case WebBrowserState::Around:
            EnterAroundLayout(false);
            RefreshAddBtnDisplay();
            break;
        case WebBrowserState::Freestyle:
            EnterFreeGridLayout(centerWidget, SmartLayoutRoot::Create(1.0f, HomeRoot()));
            break;
        case WebBrowserState::Waterfall:
            break;
    }
}

void Layout5::EnterAroundLayout(bool immediate) {
    if (_aroundLayoutDialogId == 0) {
        engine::Ref<MessageDialog> tip = MessageDialog::Builder()
                                             .SetMessage(Localization::GetText("web_operate_slide_tip"))
                                             .SetAliveTimeout(SlideTipSeconds)
                                             .Create();
        // Kept even when no dialog could show: the tip belongs to the first arrangement only.
        _aroundLayoutDialogId = tip ? tip->id : -1;
    }
    _canRotate = false;
    AllWidgetBeChild();
    engine::Ref<Layout5> self(this);
    for (int i = 0; i < SlotCount; ++i) {
        const engine::Ref<MovableWidget>& widget = _widgets[static_cast<std::size_t>(i)];
        engine::Ref<engine::Transform> slot = GetTransformByIndex(i);
        if (!widget || !slot) continue;
        if (immediate) {
            widget->ResetTransform(slot->position(), slot->rotation(), slot->localScale());
            _canRotate = true;
        } else {
            widget->TranslateWidget(slot->position(), slot->rotation(), slot->localScale(),
                                    [self] {
                                        if (self) self->_canRotate = true;
                                    },
                                    EnterSeconds);
        }
    }
}

void Layout5::EnterFreeGridLayout(const engine::Ref<MovableWidget>& centerWidget, const engine::Ref<SmartLayoutRoot>& layoutRoot) {
    HidePlusDisplay();
    OpenedWidgetList& list = WidgetManager::Instance().CurrentOpenedWidgetList();
    const int count = list.Count();
    const std::vector<engine::Ref<engine::Transform>>* places = layoutRoot ? layoutRoot->GetTransList(count) : nullptr;
    if (places) {
        // The centre window takes the first place, in the manager's very list.
        const int centre = list.IndexOf(centerWidget.Get());
        if (centre > 0) list.Swap(0, static_cast<std::size_t>(centre));
        for (std::size_t i = 0; i < places->size(); ++i) {
            engine::Ref<MovableWidget> widget = list[i];
            const engine::Ref<engine::Transform>& place = (*places)[i];
            if (widget && place) widget->TranslateWidget(place->position(), place->rotation(), place->localScale(), nullptr, EnterSeconds);
        }
    }
    if (layoutRoot) engine::Object::Destroy(layoutRoot->sceneObject());
}

void Layout5::MoveToFrontPos(bool usingGravity) {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return;
    const float pitch = head->eulerAngles().x;
    const bool level = (pitch > 0.0f && pitch < 10.0f) || (pitch > 350.0f && pitch < 360.0f);
    engine::Pose pose;
    if (usingGravity || level) {
        pose = TransformUtil::GetPoseUsingGravity(head->position(), head->forward(), 0.0f);
    } else {
        pose.position = head->position();
        pose.rotation = engine::Quaternion::LookRotation(head->forward(), FrameViewMenu::GetMenuPanelUpDirection(head));
    }
    transform()->SetPosition(pose.position);
    transform()->SetRotation(NoRoll(pose.rotation));
}

void Layout5::AvoidMaxWidget(const engine::Ref<MovableWidget>& widget) {
    const int a = SlotOf(widget);
    if (a < 0) return;
    for (int b = 0; b < SlotCount; ++b) {
        const engine::Ref<MovableWidget>& other = _widgets[static_cast<std::size_t>(b)];
        if (b == a || !other) continue;
        const engine::Vector3 aside = other->transform()->TransformPoint(engine::Vector3(b < a ? -1.0f : 1.0f, 0, 0));
        tween::Move(other->transform(), aside, AvoidSeconds);
    }
}

// --- The ring's turn ---------------------------------------------------------------------------

bool Layout5::SwipeActive() {
    if (!WebViewMediator::isOpeningWeb || !_canRotate) return false;
    if (WebViewMediator::CurrentWebBrowserState != WebBrowserState::Around) return false;
    if (ZVEventCenter::GetCurrentRaycastTarget() || !ZVInput::IsTouching()) return false;
    // The home centre and the scanner are looked for when a touch begins, not every frame.
    if (!_isRotatingWeb) {
        m_Home = engine::Object::FindObjectOfType<HomeCenter>();
        m_Scan = engine::Object::FindObjectOfType<ScanManager>();
    }
    if (m_Home)
        if (engine::Ref<FrameViewMenu> menu = m_Home->FrameMenu(); menu && menu->IsShowing()) return false;
    if (m_Scan && m_Scan->IsScaning()) return false;
    return true;
}

void Layout5::Update() {
    if (SwipeActive()) {
        if (!_isRotatingWeb) {
            _isRotatingWeb = true;
            _rotateVal = 0.0f;
        }
        const float turn = ZVInput::GetDeltaTouch().x * RotateSpeed;
        if (!WebViewMediator::isOneWebMax) transform()->Rotate(engine::Vector3::up, turn, engine::Space::Self);
        _rotateVal += turn;
    }
    if (!ZVInput::GetButtonUp(ControllerButton::TRIGGER) || !_isRotatingWeb) return;
    _isRotatingWeb = false;
    if (std::fabs(_rotateVal / RotateSpeed) > StepThreshold) {
        if (WebViewMediator::isOneWebMax) {
            if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_WebViewModule_BackFromMax);
            return;
        }
        const float step = (_rotateVal > 0.0f ? 1.0f : -1.0f) * _defaultAngle - _rotateVal;
        tween::LocalRotateQuaternion(transform(), transform()->localRotation() * engine::Quaternion::Euler(0, step, 0), SnapSeconds);
    } else if (!WebViewMediator::isOneWebMax) {
        transform()->Rotate(engine::Vector3::up, -_rotateVal, engine::Space::Self);
    }
}

}  // namespace dirudu
