#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCenter.h"
#include "home/dialogs/tutorial/TutorialPrefabBase.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/input/state/ControllerState.h"
#include "tween/Tween.h"
#include "ui/localization/ILocalizationTarget.h"

namespace dirudu {

// The phone model's screen picture of the edition: VD, VAXO or, for any other carrier or none,
// the public one, as the mesh's main texture.
void ApplyResByCarria(const engine::Ref<engine::MeshRenderer>& phoneMesh, const engine::Ref<engine::Texture>& vd,
                      const engine::Ref<engine::Texture>& vaxo, const engine::Ref<engine::Texture>& publicPicture);

// The phone model that introduces the controller: its highlights play as the node asks, and its
// top highlight shows for Korean only.
class ControllerGuide : public TutorialPrefabBase, public ILocalizationTarget {
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::MeshRenderer> m_PhoneMesh;
    engine::Ref<engine::Texture> mVDTexture;
    engine::Ref<engine::Texture> mVAXOTexture;
    engine::Ref<engine::Texture> mPublicTexture;
    engine::Ref<engine::SceneObject> m_TopHilightMesh;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReceiveParam(const std::map<std::string, std::string>& param) override;

    const std::optional<std::string>& CurrentLanguageType() const override { return m_CurrentLanguageType; }
    void Onlocalization() override;

private:
    void Play(const char* state);

    std::optional<std::string> m_CurrentLanguageType;
    tween::Tween m_DelayedPlay;
};

// The trigger lesson: a trigger click of either hand is "Trigger_Trigger" for the running node.
class ControllerTouchPadGuide : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> m_PhoneMesh;
    engine::Ref<engine::Texture> mVDTexture;
    engine::Ref<engine::Texture> mVAXOTexture;
    engine::Ref<engine::Texture> mPublicTexture;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTrigger();

    ControllerState::ButtonAction m_Click;
    bool m_Listening = false;
};

// The recentring lesson: the recentred laser shows and, m_Duration later, the running node hears
// "Trigger_Recent_Controller".
class ControllerResetGuide : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> m_PhoneMesh;
    engine::Ref<engine::Texture> mVDTexture;
    engine::Ref<engine::Texture> mVAXOTexture;
    engine::Ref<engine::Texture> mPublicTexture;
    engine::Ref<engine::SceneObject> m_LaserObj;
    engine::Ref<engine::SceneObject> m_RestLaserObj;
    engine::Ref<engine::SceneObject> m_HomeLongClickObj;
    float m_Duration = 1.0f;

    void OnEnable() override;
    // Also drops a pending trigger, so that it cannot complete a later node.
    void OnDisable() override;

private:
    void OnControllerRecentered();

    ZVEvent<>::Handler m_Recentered;
    tween::Tween m_TriggerCall;
};

// The laser-swing lesson: a swing of more than 7° from the pose at the start moves the tutorial on
// 5 s later.
class LaserShakeGuide : public engine::Behaviour {
public:
    static constexpr float SwingDegrees = 7.0f;

    engine::Ref<engine::SceneObject> m_Controller;
    engine::Vector3 m_Scale{0.2574356f, 0.1716237f, 0.1716237f};
    engine::Quaternion m_LastRotation;
    bool m_IsNext = false;
    float m_LogTime = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The effect grows in once the template has appeared.
    void SetTrans();
    // The effect shrinks away, then the guide's object goes.
    void SetDeTween();

private:
    void OnLaserShake(const std::any& sender, const EventCenter::Args& args);

    tween::Tween m_Tween;
    tween::Tween m_TweenDestroy;
    bool m_Listening = false;
};

// The home lesson: the first press of the home button shows the home icon, the second moves the
// tutorial on 1 s later; both with the dissolve sound, later presses silent.
class ClickHomeOperateGuide : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_FrameObj;
    engine::Ref<engine::SceneObject> m_HomeIconObj;
    bool m_IsClickHome = false;
    bool m_IsExit = false;

    void OnEnable() override;
    void Update() override;
};

}  // namespace dirudu
