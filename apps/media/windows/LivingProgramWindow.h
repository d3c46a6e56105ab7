#pragma once

#include <functional>
#include <vector>

#include "apps/media/windows/LiveWindowViewBase.h"
#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;
class LivePreviewRoot;
class MXTweenButton;
class VodMoveWidgetBarUIView;

// A channel picker: a column of channel cards; a picked card replaces the picker by the channel's
// window at the same place. Its object comes from "Prefab/LivingProgramWindow". Main thread.
class LivingProgramWindow : public LiveWindowViewBase {
public:
    static constexpr const char* Template = "Prefab/LivingProgramWindow";
    static constexpr float BackDistance = 0.3f;
    static constexpr float ScaleFactor = 0.9f;

    // Opens a picker max(s, 1) × 0.3 behind trans along its forward, at 0.9 × s, turned like
    // preTrans, where s is preTrans's local x scale.
    static engine::Ref<LivingProgramWindow> Create(const engine::Ref<engine::Transform>& trans,
                                                   const engine::Ref<engine::Transform>& preTrans);

    void CollectHandle() override;
    void SetBtnState(bool isBlack, bool isClose) override;
    void SetTheatherBtnState(bool isTheather) override;
    void CloseUI() override;

    void OnAdd();
    void OnSmartLayout();
    void OnTheatherMode();
    void OnExitTheatherMode();

    engine::Ref<engine::SceneObject> m_MoveGuideTipObj;
    engine::Ref<engine::SceneObject> m_OperationBoardObj;
    engine::Ref<MXTweenButton> m_CloseBtn, m_SmartBtn, m_TheatherBtn, m_ExitTheatherBtn, m_AddBtn;
    engine::Ref<engine::SceneObject> m_LivePreviewRootObj;
    engine::Ref<ARInteractiveItem> m_WindowInter;
    engine::Ref<engine::SceneObject> m_HangingPointObj;
    engine::Ref<VodMoveWidgetBarUIView> m_MoveBarUIView;
    engine::Ref<engine::Image> m_SmartLayoutImage;

    int m_SingleListViewMaxCountDialogID = 0;
    engine::Ref<LivePreviewRoot> m_LivePreviewRoot;
    engine::Color m_AshSettingCol{0.2784314f, 0.2784314f, 0.2784314f, 1.0f};

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHover();
    void OnOut();

    tween::Tween m_Tween;
    std::vector<std::function<void()>> m_Unbind;
};

}  // namespace dirudu
