#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/ZVEvent.h"
#include "tween/Tween.h"

namespace dirudu {

enum class PhoneState { None = 0, Idle = 1, BendLaser = 2, Laser = 3, ResetLaser = 4, Adjust = 5, ClickHome = 6, ClickPad = 7 };

// The 3D picture of the phone controller that shows which control a lesson uses: the laser, its
// recentring, the home button or the touch pad.
class TutorialPhoneView : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "TutorialPhoneView";

    engine::Ref<engine::MeshRenderer> m_PhoneMesh;
    engine::Ref<engine::Texture> mVDTexture;
    engine::Ref<engine::Texture> mVAXOTexture;
    engine::Ref<engine::Texture> mPublicTexture;
    engine::Ref<engine::SceneObject> m_LaserObj;
    engine::Ref<engine::SceneObject> m_RestLaserObj;
    engine::Ref<engine::SceneObject> m_OffsetObj;
    engine::Ref<engine::SceneObject> m_HomeObj;
    engine::Ref<engine::SceneObject> m_HomePadObj;
    engine::Ref<engine::SceneObject> m_HomeLongClickObj;
    engine::Ref<engine::TextMesh> m_TextMesh;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::SceneObject> m_MoveTipObj;
    tween::Tween m_Tween;
    // Seconds from the recentring to its trigger.
    float m_Duration = 1.0f;
    std::string CurrentLanguageType;

    void SetOnShow(bool show);
    void SetAnimator(bool isWave);
    void SetLaserState(bool isIdle, bool isReset);
    void SetPhoneViewState(PhoneState state);
    void SetHomeObjState(bool show);
    void SetHomePadObjState(bool show);
    void SetHomeLongClickObjState(bool show);
    void OnDestroyObj();

    void OnEnable() override;
    void OnDestroy() override;

private:
    void FindBeams();
    void OnControllerRecentered();
    void Unsubscribe();

    ZVEvent<>::Handler m_Recentered;
    bool m_Subscribed = false;
    tween::Tween m_TriggerCall;
};

// The phone picture of the running tutorial: made when it opens, destroyed when it closes.
class TutorialPhoneViewHelper {
public:
    static TutorialPhoneViewHelper& Instance();

    void InitTutorialPhoneView();
    void SetPhoneViewState(PhoneState state);
    void SetOnShow(bool show);
    void SetPhoneViewAni(bool isWave);
    void OnDestroyObj();

    engine::Ref<TutorialPhoneView> PhoneView;
};

}  // namespace dirudu
