#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "home/dialogs/tutorial/TutorialPrefabBase.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// The lesson of a second window: the home button calls up the panel, its icon opens the second
// window in the laser's hold, and once it is placed the tutorial moves on a second later.
class OpenOtherWindowGuide : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_IconGroupPanel;
    engine::Ref<engine::Button> m_IconBtn;
    engine::Ref<engine::SceneObject> m_NewWindowObj;
    engine::Ref<ARInteractiveItem> m_ObjInter;
    engine::Ref<ARInteractiveItem> m_NewObjInter;
    engine::Ref<engine::SceneObject> m_MoveTipObj;
    engine::Ref<engine::SpriteRenderer> m_SpriteRender;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderNew;
    engine::Color m_HoverColor{249 / 255.0f, 255 / 255.0f, 183 / 255.0f, 1};
    engine::Color m_OutColor{162 / 255.0f, 157 / 255.0f, 65 / 255.0f, 1};
    engine::Color m_HoverColorOld{235 / 255.0f, 183 / 255.0f, 255 / 255.0f, 1};
    engine::Color m_OutColorOld{89 / 255.0f, 43 / 255.0f, 162 / 255.0f, 1};
    float m_PosLeftX = -500.0f;
    float m_PosRightX = 380.0f;
    float m_PosTopY = 260.0f;
    float m_PosBttomY = -100.0f;
    float m_PosZ = 0.0f;
    bool m_IsFirst = false;
    bool m_IsSecond = false;

    void OnEnable() override;
    // The windows' events are left each time, so that enabling again does not double them.
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void InitEvent();
    void SetLimitObj(const engine::Ref<engine::Transform>& trans);

private:
    void OnIconClick();
    void Subscribe(const engine::Ref<ARInteractiveItem>& item, bool second);
    void Unsubscribe();

    struct Subscription {
        engine::Ref<ARInteractiveItem> item;
        std::vector<std::pair<engine::Event<>*, engine::EventToken>> tokens;
    };
    std::vector<Subscription> m_Subscriptions;
    tween::Tween m_NextCall;
};

// The adjust lesson: the held window must touch a far frame at about its size or larger, then a
// last frame at about its size or smaller; it cannot be dropped in between, and its drop after
// the last frame moves the tutorial on a second later.
class AdjustOperateGuide : public engine::Behaviour {
public:
    static constexpr float SizeTolerance = 0.1f;

    engine::Ref<engine::SceneObject> m_FarFrameObj;
    engine::Ref<engine::SceneObject> m_LastFrameObj;
    engine::Ref<engine::SceneObject> m_EffectObj;
    engine::Ref<ARInteractiveItem> m_ARInter;
    engine::Ref<engine::SceneObject> m_MoveTipObj;
    engine::Ref<engine::RectTransform> m_BgRectTrans;
    bool m_IsSelected = false;
    bool m_IsFirstSelected = false;
    bool m_IsBg = false;
    float m_BgHeight = 320.0f;
    float m_CurrentBgHeight = 0.0f;
    float m_LogTime = 0.0f;
    float m_LogTimeDurate = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // On the window's object: a frame it touches.
    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;

    void SetObjState(bool isFar, bool isLast);
    void SetDelected();
    // On x and y only.
    static bool IsSizeDistance(const engine::Vector3& a, const engine::Vector3& b);
    static bool IsSizeSmall(const engine::Vector3& a, const engine::Vector3& b);
    static bool IsSizeBig(const engine::Vector3& a, const engine::Vector3& b);

private:
    void OnSelected();
    void OnDeselected();
    void SetBgHeight(float height);

    engine::EventToken m_SelectedToken;
    engine::EventToken m_DeselectedToken;
    bool m_Subscribed = false;
};

// The add-app lesson's template reports that it was shown.
class AddAppFromDrawer : public engine::Behaviour {
public:
    void OnEnable() override;
};

// Hands the tutorial's group page the package it focuses: the node's "param".
class TutorialGroupPageOne : public TutorialPrefabBase {
public:
    std::string focusPackageName;

    void ReceiveParam(const std::map<std::string, std::string>& param) override;
};

}  // namespace dirudu
