/*
 * Places the tutorial root in front of the wearer's head and passes outside requests on to the
 * panel. Requests come by three routes: mediator notifications open and close, the event bus
 * carries step moves, show or hide and reset, and the glasses event reports putting on. Opening,
 * resetting and putting on all end in the same recentring, which moves the shared root and not the
 * panel itself. The constructor subscribes and the destructor takes the same handlers off again.
 */
#include "home/dialogs/tutorial/TutorialMediator.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/tutorial/TutorialView.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/input/ZVInput.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"

namespace dirudu {
namespace {

// One reference for the whole process, made on first use; the static TutorialRoot needs it because
// it has no instance to keep it in.
engine::Ref<engine::Transform>& KeptRoot() {
    static engine::Ref<engine::Transform> s_Root;
    return s_Root;
}

}  // namespace

TutorialMediator::TutorialMediator(engine::Ref<TutorialView> view) : mvc::Mediator(NAME), ViewObject(std::move(view)) {
    // The panel starts hidden and waits for a switch event; the open notification only recentres
    // the root.
    if (ViewObject) ViewObject->sceneObject()->SetActive(false);
    m_Bus = EventCenter::Instance();
    if (m_Bus) {
        m_Bus->AddEventListener(Constant::Event_Tutorial_Move, EventCenter::Handler(this, &TutorialMediator::OprateGuideMove));
        m_Bus->AddEventListener(Constant::Event_Tutorial_SwitchView, EventCenter::Handler(this, &TutorialMediator::SwitchViewState));
        m_Bus->AddEventListener(Constant::Event_Tutorial_ResetView, EventCenter::Handler(this, &TutorialMediator::ResetTutorialView));
    }
    // The handler is kept as a member because the destructor must remove the very one that was
    // added to this static event.
    m_GlassesHandler = ZVEvent<GlassesEventType>::Handler(this, &TutorialMediator::OnGlassesState);
    ZVDevice::OnGlassesStateChanged += m_GlassesHandler;
}

TutorialMediator::~TutorialMediator() {
    ZVDevice::OnGlassesStateChanged -= m_GlassesHandler;
    if (!m_Bus) return;
    m_Bus->RemoveEventListener(Constant::Event_Tutorial_Move, EventCenter::Handler(this, &TutorialMediator::OprateGuideMove));
    m_Bus->RemoveEventListener(Constant::Event_Tutorial_SwitchView, EventCenter::Handler(this, &TutorialMediator::SwitchViewState));
    m_Bus->RemoveEventListener(Constant::Event_Tutorial_ResetView, EventCenter::Handler(this, &TutorialMediator::ResetTutorialView));
}

engine::Ref<engine::Transform> TutorialMediator::TutorialRoot() {
    engine::Ref<engine::Transform>& root = KeptRoot();
    // A failed search leaves the reference null, so the next call searches again.
    if (!root)
        if (engine::Ref<engine::SceneObject> found = engine::SceneObject::Find(RootName)) root = found->transform();
    return root;
}

std::vector<std::string> TutorialMediator::ListNotificationInterests() const {
    return {EVENT_TUTORIAL_MEDIATOR_OPEN, EVENT_TUTORIAL_MEDIATOR_CLOSE};
}

void TutorialMediator::HandleNotification(const mvc::Notification& notification) {
    if (notification.Name() == EVENT_TUTORIAL_MEDIATOR_OPEN) {
        ZVInput::SetLaserVisualActive(false);
        RecenterTotorialRoot();
    } else if (notification.Name() == EVENT_TUTORIAL_MEDIATOR_CLOSE) {
        if (ViewObject) ViewObject->sceneObject()->SetActive(false);
    }
}

void TutorialMediator::OnGlassesState(GlassesEventType type) {
    if (type == GlassesEventType::PutOn) RecenterTotorialRoot();
}

void TutorialMediator::ResetTutorialView(const std::any&, const EventCenter::Args&) { RecenterTotorialRoot(); }

void TutorialMediator::SwitchViewState(const std::any&, const EventCenter::Args& args) {
    // The pointer form of any_cast gives null when the payload is not a bool, so a wrong payload
    // is ignored and nothing is thrown.
    const bool* shown = std::any_cast<bool>(&args.param);
    if (!shown || !ViewObject) return;
    engine::Ref<engine::SceneObject> panel = ViewObject->sceneObject();
    // The panel grows from zero only when it was inactive, so a repeated show does not replay the
    // animation.
    if (*shown && !panel->activeSelf()) {
        panel->SetActive(true);
        // A tween still running on this transform would go on writing the scale and disturb the
        // new start from zero.
        tween::TweenManager::Kill(panel->transform());
        panel->transform()->SetLocalScale(engine::Vector3::zero);
        tween::Scale(panel->transform(), 1.0f, 0.3f);
    }
    panel->SetActive(*shown);
}

void TutorialMediator::OprateGuideMove(const std::any&, const EventCenter::Args& args) {
    const auto* move = std::any_cast<std::vector<int>>(&args.param);
    // The payload needs at least two numbers and a second one other than 0. {2, 5} reaches the
    // view as (2, 5), while {2, 0} and {2} are dropped.
    if (!move || move->size() < 2 || (*move)[1] == 0 || !ViewObject) return;
    ViewObject->UpdateStepInfo((*move)[0], (*move)[1]);
}

engine::Vector3 TutorialMediator::GetMenuPanelUpDirection(const engine::Vector3& headForward, const engine::Vector3& headUp) {
    using engine::Vector3;
    const Vector3 level = Vector3::ProjectOnPlane(headForward, Vector3::up);
    if (Vector3::Angle(headForward, level) < JudgeLookHorizontalAngle) {
        // The cross product is the horizontal axis to the head's side, so projecting onto its
        // plane takes out the sideways lean. With the gaze 10 degrees off level, a lean of 15 is
        // removed; a lean of 25, or a gaze 30 off level, returns the head's up unchanged.
        const Vector3 projected = Vector3::ProjectOnPlane(headUp, Vector3::Cross(headForward, Vector3::up));
        if (Vector3::Angle(projected, headUp) < JudgeZAxisIgnoreAngle) return projected;
    }
    return headUp;
}

void TutorialMediator::RecenterTotorialRoot() {
    using engine::Vector3;
    engine::Ref<engine::Transform> root = TutorialRoot();
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!root || !head) return;
    const Vector3 position = head->position();
    if (AppSettings::SupportGravity()) {
        // Normalizing after flattening keeps the distance at 2.5 however the head is pitched.
        // Looking 60 degrees down, the flattened vector has length 0.5 and would otherwise put the
        // root only 1.25 away.
        const Vector3 forward = Vector3::Normalize(Vector3::ProjectOnPlane(head->forward(), Vector3::up));
        root->SetPosition(position + forward * TutorialHorizontalDistance);
        root->SetRotation(engine::Quaternion::LookRotation(forward, Vector3::up));
        return;
    }
    // Without gravity support the root follows the full gaze, pitch included, so the up direction
    // has to be worked out from the head.
    const Vector3 target = position + head->forward() * TutorialHorizontalDistance;
    root->SetPosition(target);
    root->SetRotation(engine::Quaternion::LookRotation(target - position, GetMenuPanelUpDirection(head->forward(), head->up())));
}

void TutorialMediator::OnCloseBtnClick() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_Tutorial_Close);
}

void TutorialMediator::OnStepDownBtnClick() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_Tutorial_Skip);
}

}  // namespace dirudu
