#include "home/dialogs/tutorial/guides/WindowGuides.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"

namespace dirudu {

namespace {

void Tip(const char* id) { TutorialTriggerManager::Instance().ShowTips(id, 2.0f); }

void Paint(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& colour) {
    if (sprite) sprite->SetColor(colour);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void OpenOtherWindowGuide::OnEnable() {
    Show(m_IconGroupPanel, false);
    Show(m_NewWindowObj, false);
    Tip("click_home");
    m_IsFirst = true;
    m_IsSecond = false;
    Unsubscribe();
    Subscribe(m_NewObjInter, true);
    Subscribe(m_ObjInter, false);
    if (m_NewWindowObj) m_PosZ = m_NewWindowObj->transform()->localPosition().z;
    Paint(m_SpriteRender, m_OutColorOld);
    Paint(m_SpriteRenderNew, m_OutColor);
    InitEvent();
}

void OpenOtherWindowGuide::OnDisable() { Unsubscribe(); }

void OpenOtherWindowGuide::OnDestroy() {
    Unsubscribe();
    if (m_NextCall.IsActive()) m_NextCall.Kill();
}

void OpenOtherWindowGuide::Subscribe(const engine::Ref<ARInteractiveItem>& item, bool second) {
    if (!item) return;
    engine::Ref<OpenOtherWindowGuide> self(this);
    Subscription subscription{item, {}};
    const auto on = [&](engine::Event<>& event, auto action) {
        subscription.tokens.emplace_back(&event, event.Subscribe([self, action] {
            if (self) action(*self.Get());
        }));
    };
    if (second) {
        on(item->OnHover, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRenderNew, g.m_HoverColor); });
        on(item->OnOut, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRenderNew, g.m_OutColor); });
        on(item->OnSelected, [](OpenOtherWindowGuide& g) {
            Paint(g.m_SpriteRenderNew, g.m_HoverColor);
            if (!g.m_IsFirst) Show(g.m_MoveTipObj, true);
        });
        on(item->OnDeselected, [](OpenOtherWindowGuide& g) {
            Paint(g.m_SpriteRenderNew, g.m_OutColor);
            g.m_IsFirst = false;
            Show(g.m_MoveTipObj, false);
            if (g.m_NextCall.IsActive()) g.m_NextCall.Kill();
            g.m_NextCall = tween::DelayedCall(1.0f, [] { TutorialTriggerManager::Instance().StepDownToNextKeyFrame(); }, false);
        });
    } else {
        on(item->OnHover, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRender, g.m_HoverColorOld); });
        on(item->OnSelected, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRender, g.m_HoverColorOld); });
        on(item->OnOut, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRender, g.m_OutColorOld); });
        on(item->OnDeselected, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRender, g.m_OutColorOld); });
    }
    m_Subscriptions.push_back(std::move(subscription));
}

void OpenOtherWindowGuide::Unsubscribe() {
    for (Subscription& subscription : m_Subscriptions)
        if (subscription.item)
            for (auto& [event, token] : subscription.tokens) event->Unsubscribe(token);
    m_Subscriptions.clear();
}

void OpenOtherWindowGuide::InitEvent() {
    if (!m_IconBtn) return;
    m_IconBtn->onClick().RemoveAllListeners();
    engine::Ref<OpenOtherWindowGuide> self(this);
    m_IconBtn->onClick().AddListener([self] {
        if (self) self->OnIconClick();
    });
}

void OpenOtherWindowGuide::Update() {
    if (ZVInput::GetButton(ControllerButton::HOME) && m_IconGroupPanel && !m_IconGroupPanel->activeSelf()) {
        Show(m_IconGroupPanel, true);
        Tip("clickicon");
    }
}

void OpenOtherWindowGuide::OnIconClick() {
    Show(m_IconGroupPanel, false);
    Show(m_NewWindowObj, true);
    Show(m_MoveTipObj, true);
    if (m_NewObjInter) m_NewObjInter->TriggerAutoSelect();
    m_IsFirst = true;
    Tip("place");
}

void OpenOtherWindowGuide::SetLimitObj(const engine::Ref<engine::Transform>& trans) {
    if (!trans) return;
    const engine::Vector3 local = trans->localPosition();
    m_PosZ = local.z;
    trans->SetLocalPosition(engine::Vector3(std::clamp(local.x, m_PosLeftX, m_PosRightX), std::clamp(local.y, m_PosBttomY, m_PosTopY), m_PosZ));
}

void AddAppFromDrawer::OnEnable() {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_tutorial_add_app");
}

void TutorialGroupPageOne::ReceiveParam(const std::map<std::string, std::string>& param) {
    // Without the base's logging: the page only takes its package.
    if (const auto found = param.find("param"); found != param.end()) focusPackageName = found->second;
}

}  // namespace dirudu
