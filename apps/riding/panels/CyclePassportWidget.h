#pragma once

#include <memory>

#include "apps/riding/TweenScaleWidget.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"
#include "tween/Tween.h"

namespace dirudu {

class BicycleDataProxy;
class ButtonInteractive;
class CyclePassportWidgetMediator;
class HomePageWidget;

// The home page's passport: its button folds the ridden routes' panel out and back in, on the home
// page only. A fold-in that ends after the panel was folded out again leaves it shown.
class CyclePassportWidget : public TweenScaleWidget {
public:
    engine::Ref<ButtonInteractive> m_CycleBtn;
    // The fold-out, which lists the ridden routes each time it shows.
    engine::Ref<engine::SceneObject> m_PassportView;
    engine::Ref<engine::SceneObject> m_CycleLine;
    float m_ShowDuration = 0.5f;

    int ID() const override { return static_cast<int>(EActionType::CyclePassportWidget); }
    void Dispose() override {}
    void OnCycleBtnClick();
    bool IsViewShow() const { return m_IsViewShow; }

protected:
    void Awake() override { OnAwake(*this); }
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CyclePassportWidgetMediator> m_WidgetMediator;
    bool m_IsViewShow = false;
    tween::Tween m_ViewTween;
};

// The passport's mediator ("CyclePassportWidgetMediator"): fills the passport list with the ridden
// routes, from the first on, each time the fold-out shows.
class CyclePassportWidgetMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "CyclePassportWidgetMediator";

    CyclePassportWidgetMediator() : mvc::Mediator(NAME) {}

    // Once: the catalogue, the passport panel and the home page.
    void Init();
    // Without a ridden-routes list the list is left alone.
    void ShowCyclePassportView();

private:
    engine::Ref<CyclePassportWidget> m_CyclePassportWidget;
    engine::Ref<HomePageWidget> m_HomePageWidget;
    std::shared_ptr<BicycleDataProxy> m_BicycleDataProxy;
    bool b_Init = false;
};

// On the fold-out: each time it becomes active the passport list is filled.
class PassportView : public engine::Behaviour {
protected:
    void OnEnable() override;

private:
    std::shared_ptr<CyclePassportWidgetMediator> m_WidgetMediator;
};

}  // namespace dirudu
