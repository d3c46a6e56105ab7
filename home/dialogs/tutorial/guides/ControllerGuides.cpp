/*
 * Holds the behaviours of the tutorial's controller pages. On enabling, a page sets up its
 * pictures, phone view state, tips or input listeners; on disabling, the listening pages detach
 * again. Progress goes through TutorialTriggerManager in two ways: the touchpad and reset pages
 * send a named trigger, while the laser and home pages call SetNextDelay once their gesture is
 * done. Delayed calls are kept in members so that a page that goes away can kill them.
 */
#include "home/dialogs/tutorial/guides/ControllerGuides.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/tutorial/TutorialPhoneView.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "ui/audio/SEManager.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

constexpr const char* DissolveSound = "Tutorial_click_dissolve.wav";

// Does nothing when no analytics system is available.
void LogEvent(const std::string& name) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(name);
}

void Tirgger(const char* trigger) { TutorialTriggerManager::Instance().Tirgger(trigger); }

}  // namespace

// The carrier must match exactly; any string other than the two tested ones falls back to
// publicPicture.
void ApplyResByCarria(const engine::Ref<engine::MeshRenderer>& phoneMesh, const engine::Ref<engine::Texture>& vd,
                      const engine::Ref<engine::Texture>& vaxo, const engine::Ref<engine::Texture>& publicPicture) {
    if (!phoneMesh) return;
    const std::string carrier = SharedSettings::Carrier();
    const engine::Ref<engine::Texture>& picture = carrier == "VD" ? vd : carrier == "VAXO" ? vaxo : publicPicture;
    if (engine::Ref<engine::Material> material = phoneMesh->material()) material->SetMainTexture(picture);
}

// Registering only brings later language changes, so Onlocalization is called once by hand to
// apply the current one.
void ControllerGuide::OnEnable() {
    Localization::AddTarget(this);
    Onlocalization();
    ApplyResByCarria(m_PhoneMesh, mVDTexture, mVAXOTexture, mPublicTexture);
}

void ControllerGuide::OnDisable() { Localization::RemoveTarget(this); }

void ControllerGuide::OnDestroy() {
    if (m_DelayedPlay.IsActive()) m_DelayedPlay.Kill();
}

// Returns early while the language is unchanged, so enabling the page again does not touch the
// highlight. The top highlight shows for Korean only.
void ControllerGuide::Onlocalization() {
    const std::string& language = Localization::CurrentLanguageType();
    if (m_CurrentLanguageType == language) return;
    m_CurrentLanguageType = language;
    if (m_TopHilightMesh) m_TopHilightMesh->SetActive(language == "ko");
}

// The "animation" parameter picks the sequence: "quickaccess" plays the touchpad highlight at once
// and its own state 3 s later, "home" plays one state after 0.5 s, and other values play nothing.
void ControllerGuide::ReceiveParam(const std::map<std::string, std::string>& param) {
    TutorialPrefabBase::ReceiveParam(param);
    const auto found = param.find("animation");
    if (found == param.end()) return;
    engine::Ref<ControllerGuide> self(this);
    // The guide is checked again when the delay ends, as it may be gone by then.
    const auto later = [self](float delay, const char* state) {
        return tween::DelayedCall(delay, [self, state] {
            if (self) self->Play(state);
        });
    };
    if (found->second == "quickaccess") {
        Play("touchpad_hightlight");
        m_DelayedPlay = later(3.0f, "quickaccess_highlight");
    } else if (found->second == "home") {
        m_DelayedPlay = later(0.5f, "home_highlight");
    }
}

void ControllerGuide::Play(const char* state) {
    if (m_Animator) m_Animator->Play(state);
}

// One delegate serves both hands, so a trigger click on either counts. It is kept in m_Click
// because OnDisable must pass an equal delegate to remove it.
void ControllerTouchPadGuide::OnEnable() {
    ApplyResByCarria(m_PhoneMesh, mVDTexture, mVAXOTexture, mPublicTexture);
    m_Click = ControllerState::ButtonAction(this, &ControllerTouchPadGuide::OnTrigger);
    for (ControllerHandEnum hand : {ControllerHandEnum::Left, ControllerHandEnum::Right})
        ZVInput::AddClickListener(hand, ControllerButton::TRIGGER, m_Click);
    m_Listening = true;
}

// The flag makes a second call, or one without a matching OnEnable, harmless.
void ControllerTouchPadGuide::OnDisable() {
    if (!m_Listening) return;
    for (ControllerHandEnum hand : {ControllerHandEnum::Left, ControllerHandEnum::Right})
        ZVInput::RemoveClickListener(hand, ControllerButton::TRIGGER, m_Click);
    m_Listening = false;
}

void ControllerTouchPadGuide::OnTrigger() { Tirgger("Trigger_Trigger"); }

void ControllerResetGuide::OnEnable() {
    if (m_HomeLongClickObj) m_HomeLongClickObj->SetActive(false);
    TutorialPhoneViewHelper::Instance().SetPhoneViewState(PhoneState::ResetLaser);
    // Shown again, so that its hint starts over.
    if (m_HomeLongClickObj) m_HomeLongClickObj->SetActive(true);
    // Puts back the laser objects that OnControllerRecentered swaps, so a page shown again starts
    // from the unaligned laser.
    if (m_LaserObj) m_LaserObj->SetActive(true);
    if (m_RestLaserObj) m_RestLaserObj->SetActive(false);
    ApplyResByCarria(m_PhoneMesh, mVDTexture, mVAXOTexture, mPublicTexture);
    m_Recentered = ZVEvent<>::Handler(this, &ControllerResetGuide::OnControllerRecentered);
    ZVInput::OnControllerRecentered += m_Recentered;
}

void ControllerResetGuide::OnDisable() {
    ZVInput::OnControllerRecentered -= m_Recentered;
    // A page left during the wait must not send its trigger to whichever node runs next.
    if (m_TriggerCall.IsActive()) m_TriggerCall.Kill();
}

void ControllerResetGuide::OnControllerRecentered() {
    if (m_LaserObj) m_LaserObj->SetActive(false);
    if (m_RestLaserObj) m_RestLaserObj->SetActive(true);
    // Recentering again restarts the wait: with a duration of 2 s and recenters at 0 s and 1 s, a
    // single trigger goes out at 3 s.
    if (m_TriggerCall.IsActive()) m_TriggerCall.Kill();
    m_TriggerCall = tween::DelayedCall(m_Duration, [] { Tirgger("Trigger_Recent_Controller"); }, false);
}

void LaserShakeGuide::OnEnable() {
    TutorialPhoneViewHelper::Instance().SetPhoneViewState(PhoneState::BendLaser);
    TutorialTriggerManager::Instance().ShowTips("phonelaser", 2.0f);
    m_IsNext = false;
    // The reference pose for Update. It is not refreshed there, so the swing is measured from the
    // pose at enabling, not from frame to frame, and a slow turn counts as well.
    m_LastRotation = ZVInput::GetRotation();
    engine::Debug::Log("[LaserShakeGuide] OnEnable");
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_Tutorial_LaserShake, EventCenter::Handler(this, &LaserShakeGuide::OnLaserShake));
        m_Listening = true;
    }
    m_LogTime = engine::Time::unscaledTime();
}

void LaserShakeGuide::OnDisable() {
    if (!m_Listening) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_Tutorial_LaserShake, EventCenter::Handler(this, &LaserShakeGuide::OnLaserShake));
    m_Listening = false;
}

// Watches how far the controller has turned from the pose stored in OnEnable and asks for the next
// step once.
void LaserShakeGuide::Update() {
    const engine::Quaternion now = ZVInput::GetRotation();
    // In double: near 1 the float dot's rounding alone moves the angle by a hundred-thousandth of a degree.
    const double dot = static_cast<double>(m_LastRotation.x) * now.x + static_cast<double>(m_LastRotation.y) * now.y +
                       static_cast<double>(m_LastRotation.z) * now.z + static_cast<double>(m_LastRotation.w) * now.w;
    // Nearly the same pose: acos would only add noise.
    if (dot > 0.999999) return;
    // The dot of two unit quaternions is the cosine of half the angle, hence the factor 2: 0.9659
    // gives acos 15 degrees and a turn of 30. The absolute value treats q and -q as the same
    // rotation, and the cap at 1.0 keeps rounding from taking acos out of its domain.
    const double degrees = 2.0 * std::acos(std::min(std::abs(dot), 1.0)) * 180.0 / 3.14159265358979323846;
    if (degrees > SwingDegrees && !m_IsNext) {
        // Set until the next OnEnable, so holding the controller turned does not restart the delay
        // on every frame.
        m_IsNext = true;
        TutorialTriggerManager::Instance().SetNextDelay(5.0f);
    }
}

// Reports the whole seconds since the page was enabled, rounded down: enabled at 10.0 and shaken
// at 14.7 logs 4.
void LaserShakeGuide::OnLaserShake(const std::any&, const EventCenter::Args&) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        const double seconds = std::floor(engine::Time::unscaledTime() - m_LogTime);
        analytics->LogEvent("vezaruvuzer_tutorial_phone_rotate", "duration", seconds);
    }
    m_LogTime = 0.0f;
    engine::Debug::Log("[LaserShakeGuide] vezaruvuzer_tutorial_phonecontroller_rotate...");
    // Detaches the listener, so only the first shake after enabling is logged. This is a plain
    // call: the component stays enabled and Update goes on.
    OnDisable();
}

// Calls made while the scaling is still running are ignored, so it is not started over.
void LaserShakeGuide::SetTrans() {
    if (m_Tween.IsActive() || !m_Controller) return;
    m_Tween = tween::Scale(m_Controller->transform(), m_Scale, 0.8f).SetEase(tween::Ease::OutCubic);
}

// Shrinks the controller to nothing in 0.4 s and then destroys the whole page object; with no
// controller to shrink, the object is destroyed at once. A call during the shrinking is ignored.
void LaserShakeGuide::SetDeTween() {
    if (m_TweenDestroy.IsActive()) return;
    engine::Ref<engine::SceneObject> object = sceneObject();
    if (!m_Controller) {
        engine::Object::Destroy(object);
        return;
    }
    m_TweenDestroy = tween::Scale(m_Controller->transform(), 0.0f, 0.4f).SetEase(tween::Ease::OutCubic).OnComplete([object] {
        if (object) engine::Object::Destroy(object);
    });
}

// Resets both flags, so the two-press sequence starts from the beginning each time the page is
// shown.
void ClickHomeOperateGuide::OnEnable() {
    TutorialPhoneViewHelper::Instance().SetPhoneViewState(PhoneState::ClickHome);
    if (m_FrameObj) m_FrameObj->SetActive(true);
    if (m_HomeIconObj) m_HomeIconObj->SetActive(false);
    m_IsClickHome = false;
    m_IsExit = false;
    TutorialTriggerManager::Instance().ShowTips("homeappear", 2.0f);
}

// Counts releases of HOME, not presses. The first swaps the frame for the home icon and shows the
// exit tip; the second hides both and asks for the next step after 1 s. Further releases are
// ignored through m_IsExit.
void ClickHomeOperateGuide::Update() {
    if (!ZVInput::GetButtonUp(ControllerButton::HOME) || m_IsExit) return;
    if (!m_IsClickHome) {
        m_IsClickHome = true;
        if (m_FrameObj) m_FrameObj->SetActive(false);
        if (m_HomeIconObj) m_HomeIconObj->SetActive(true);
        TutorialTriggerManager::Instance().ShowTips("homeexit", 2.0f);
        LogEvent("vezaruvuzer_tutorial_call_home");
    } else {
        m_IsExit = true;
        if (m_FrameObj) m_FrameObj->SetActive(false);
        if (m_HomeIconObj) m_HomeIconObj->SetActive(false);
        TutorialTriggerManager::Instance().SetNextDelay(1.0f);
        LogEvent("vezaruvuzer_tutorial_exit_home");
    }
    // Reached by both accepted releases, so each gives the same sound.
    if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->Play(DissolveSound, 1.0f, 0.0f, 1.0f, false);
}

}  // namespace dirudu
