/*
 * Shows a picture of the phone controller whose beams, hints and wave animation follow one
 * PhoneState. The helper owns the single current view: it makes it under the tutorial root,
 * forwards calls to it and ignores them while there is none. SetPhoneViewState is the main path,
 * switching every part from the state it is given. In the ResetLaser state the view also waits for
 * a controller recentre, then shows the normal beam and, after a delay, fires the trigger that
 * tells the tutorial manager.
 */
#include "home/dialogs/tutorial/TutorialPhoneView.h"

#include "engine/anim/Animator.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/tutorial/RunSingleton.h"
#include "home/dialogs/tutorial/TutorialMediator.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"

namespace dirudu {
namespace {

// Takes a null object quietly, so a template may lack any of the optional parts.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TutorialPhoneView::OnEnable() {
    if (!m_PhoneMesh) return;
    const std::string& carrier = SharedSettings::Carrier();
    // The picture follows the carrier, with the public texture for any value other than the two
    // named ones. It is chosen at each enable, so a changed carrier shows at the next one.
    const engine::Ref<engine::Texture>& texture = carrier == "VD" ? mVDTexture : carrier == "VAXO" ? mVAXOTexture : mPublicTexture;
    if (engine::Ref<engine::Material> material = m_PhoneMesh->material()) material->SetMainTexture(texture);
}

void TutorialPhoneView::OnDestroy() {
    // The recentre event belongs to the process and outlives the view, so it must not keep a
    // handler into it. The pending calls are stopped for the same reason: a view already gone
    // should not fire its trigger or go on scaling.
    Unsubscribe();
    if (m_TriggerCall.IsActive()) m_TriggerCall.Kill();
    if (m_Tween.IsActive()) m_Tween.Kill();
}

void TutorialPhoneView::FindBeams() {
    // Each beam is searched by child name only while its reference is empty; one that is not found
    // stays empty and is skipped when shown.
    if (!m_LaserObj)
        if (engine::Ref<engine::Transform> found = transform()->Find("Laser")) m_LaserObj = found->sceneObject();
    if (!m_RestLaserObj)
        if (engine::Ref<engine::Transform> found = transform()->Find("RestLaser")) m_RestLaserObj = found->sceneObject();
}

void TutorialPhoneView::SetOnShow(bool show) {
    if (!show) {
        SetAnimator(false);
        // Hiding leaves the scale at zero, so the next show grows from 0 to 1 in 0.4 s. Showing a
        // view already at full size tweens from 1 to 1 and changes nothing visible.
        if (m_OffsetObj) m_OffsetObj->transform()->SetLocalScale(engine::Vector3::zero);
        sceneObject()->SetActive(false);
        return;
    }
    sceneObject()->SetActive(true);
    if (m_OffsetObj) m_Tween = tween::Scale(m_OffsetObj->transform(), 1.0f, 0.4f).SetEase(tween::Ease::OutCubic);
}

void TutorialPhoneView::SetAnimator(bool isWave) {
    if (m_Animator) m_Animator->SetBool("IsWave", isWave);
}

void TutorialPhoneView::SetLaserState(bool isIdle, bool isReset) {
    FindBeams();
    SetShown(m_LaserObj, isIdle);
    SetShown(m_RestLaserObj, isReset);
}

// Each part is compared with the state anew, so nothing of the former state has to be undone by
// hand. Going from ClickHome to ResetLaser hides the home hint, shows the long-press hint and
// swaps the beams.
void TutorialPhoneView::SetPhoneViewState(PhoneState state) {
    SetShown(m_TextMesh ? m_TextMesh->sceneObject() : nullptr, state == PhoneState::Adjust);
    SetShown(m_MoveTipObj, state == PhoneState::Adjust);
    SetOnShow(state != PhoneState::None);
    SetAnimator(state == PhoneState::BendLaser);
    SetHomeObjState(state == PhoneState::ClickHome);
    SetHomePadObjState(state == PhoneState::ClickPad);
    SetHomeLongClickObjState(state == PhoneState::ResetLaser);
    switch (state) {
        case PhoneState::BendLaser:
        case PhoneState::Laser:
        case PhoneState::Adjust:
            SetLaserState(true, false);
            break;
        case PhoneState::ResetLaser:
            // Entering ResetLaser again before a recentre must not add a second handler, or one
            // recentre would be handled twice.
            if (!m_Subscribed) {
                m_Recentered = ZVEvent<>::Handler(this, &TutorialPhoneView::OnControllerRecentered);
                ZVInput::OnControllerRecentered += m_Recentered;
                m_Subscribed = true;
            }
            SetLaserState(false, true);
            break;
        case PhoneState::Idle:
        case PhoneState::ClickHome:
        case PhoneState::ClickPad:
            SetLaserState(false, false);
            break;
        // The whole object is already inactive here, so the beams are left as they were; the next
        // state sets them.
        case PhoneState::None:
            break;
    }
}

void TutorialPhoneView::Unsubscribe() {
    if (!m_Subscribed) return;
    ZVInput::OnControllerRecentered -= m_Recentered;
    m_Subscribed = false;
}

void TutorialPhoneView::OnControllerRecentered() {
    SetLaserState(true, false);
    // One recentre completes the step. Later ones are ignored until ResetLaser is entered again.
    Unsubscribe();
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_tutorial_reset_laser");
    engine::Debug::Log("[TutorialPhoneView] vezaruvuzer_tutorial_reset_laser_complete...");
    if (m_TriggerCall.IsActive()) m_TriggerCall.Kill();
    // The trigger waits m_Duration seconds, during which the restored beam is on view. The call is
    // kept so that a newer one or the view's destruction can cancel it.
    m_TriggerCall = tween::DelayedCall(m_Duration, [] { TutorialTriggerManager::Instance().Tirgger("Trigger_Recent_Controller"); }, false);
}

void TutorialPhoneView::SetHomeObjState(bool show) { SetShown(m_HomeObj, show); }
void TutorialPhoneView::SetHomePadObjState(bool show) { SetShown(m_HomePadObj, show); }
void TutorialPhoneView::SetHomeLongClickObjState(bool show) { SetShown(m_HomeLongClickObj, show); }

void TutorialPhoneView::OnDestroyObj() { engine::Object::Destroy(sceneObject()); }

TutorialPhoneViewHelper& TutorialPhoneViewHelper::Instance() { return RunSingleton<TutorialPhoneViewHelper>(); }

void TutorialPhoneViewHelper::InitTutorialPhoneView() {
    if (PhoneView) PhoneView->OnDestroyObj();
    // Cleared before the new view is made, so if the template cannot be instantiated the helper
    // holds no view and its other methods do nothing.
    PhoneView = nullptr;
    engine::Ref<engine::SceneObject> created =
        engine::Templates::Instantiate(TutorialPhoneView::TemplatePath, TutorialMediator::TutorialRoot());
    if (!created) return;
    created->SetName(TutorialPhoneView::TemplatePath);
    engine::Ref<engine::Transform> transform = created->transform();
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    PhoneView = created->GetComponent<TutorialPhoneView>();
    // Starts inactive with the offset object at zero scale, which gives the first show its growth
    // from nothing.
    if (PhoneView) PhoneView->SetOnShow(false);
}

void TutorialPhoneViewHelper::SetPhoneViewState(PhoneState state) {
    if (PhoneView) PhoneView->SetPhoneViewState(state);
}

void TutorialPhoneViewHelper::SetOnShow(bool show) {
    if (PhoneView) PhoneView->SetOnShow(show);
}

void TutorialPhoneViewHelper::SetPhoneViewAni(bool isWave) {
    if (PhoneView) PhoneView->SetAnimator(isWave);
}

void TutorialPhoneViewHelper::OnDestroyObj() {
    if (PhoneView) PhoneView->OnDestroyObj();
    // Dropping the reference makes a second call harmless and keeps later state calls from
    // reaching the destroyed view.
    PhoneView = nullptr;
}

}  // namespace dirudu
