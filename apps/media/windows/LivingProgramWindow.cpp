/*
 * Runs the channel picker window from creation to closing. Create places an instance of the
 * template, Start wires its buttons, hover area, move bar and preview cards, and Update keeps it
 * facing the head and gliding. Hovering unfolds the operation board and leaving folds it, through
 * one reusable tween. The layout and theatre buttons go through LiveWindowViewManager, which
 * orders the windows and supplies the CollectView that arranges them. CloseUI must take the picker
 * out of the manager's registry before its object is destroyed.
 */
#include "apps/media/windows/LivingProgramWindow.h"

#include <algorithm>

#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/windows/CollectView.h"
#include "apps/media/windows/LivePreview.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "apps/media/windows/LivingWindow.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// Position comes from trans, rotation and scale from preTrans. Null is returned when either is
// missing, or when the template gives no object or no picker component.
engine::Ref<LivingProgramWindow> LivingProgramWindow::Create(const engine::Ref<engine::Transform>& trans,
                                                             const engine::Ref<engine::Transform>& preTrans) {
    if (!trans || !preTrans) return nullptr;
    LiveWindowViewManager::CreatLiveWindowRoot();
    const engine::Ref<engine::SceneObject>& root = LiveWindowViewManager::OffSetObj();
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(Template, root ? root->transform() : nullptr, false);
    if (!object) return nullptr;
    engine::Ref<LivingProgramWindow> window = object->GetComponent<LivingProgramWindow>();
    if (!window) return nullptr;
    const engine::Ref<engine::Transform> own = object->transform();
    own->SetRotation(preTrans->rotation());
    const float s = preTrans->localScale().x;
    // The distance never shrinks below 0.3, but the scale follows s freely. With s = 0.5 the
    // picker sits 0.3 back at scale 0.45; with s = 2 it sits 0.6 back at scale 1.8.
    own->SetPosition(trans->position() - trans->forward() * (std::max(s, 1.0f) * BackDistance));
    own->SetLocalScale(engine::Vector3(1, 1, 1) * (ScaleFactor * s));
    object->SetActive(true);
    return window;
}

void LivingProgramWindow::OnEnable() { m_IsReset = false; }

void LivingProgramWindow::Start() {
    engine::Ref<LivingProgramWindow> self(this);
    // Subscribes and records the matching unsubscribe for OnDestroy. The event lives inside the
    // item, so the raw pointer to it is used only after the owner reference has been checked.
    auto bind = [this](const engine::Ref<ARInteractiveItem>& item, engine::Event<>& event, std::function<void()> handler) {
        if (!item) return;
        const engine::EventToken token = event.Subscribe(std::move(handler));
        engine::Event<>* held = &event;
        engine::Ref<ARInteractiveItem> owner = item;
        m_Unbind.push_back([owner, held, token] {
            if (owner) held->Unsubscribe(token);
        });
    };
    // Adapts a member function to a click handler. The inner lambda copies self and handler,
    // because it outlives this call while the outer lambda's references do not.
    auto click = [&](const engine::Ref<MXTweenButton>& button, void (LivingProgramWindow::*handler)()) {
        if (button)
            bind(button, button->OnClick, [self, handler] {
                if (self) (self.Get()->*handler)();
            });
    };
    click(m_CloseBtn, &LivingProgramWindow::CloseUI);
    click(m_SmartBtn, &LivingProgramWindow::OnSmartLayout);
    click(m_TheatherBtn, &LivingProgramWindow::OnTheatherMode);
    click(m_ExitTheatherBtn, &LivingProgramWindow::OnExitTheatherMode);
    click(m_AddBtn, &LivingProgramWindow::OnAdd);
    if (m_WindowInter) {
        bind(m_WindowInter, m_WindowInter->OnHover, [self] {
            if (self) self->OnHover();
        });
        bind(m_WindowInter, m_WindowInter->OnOut, [self] {
            if (self) self->OnOut();
        });
        // Selecting the window shows the move hint and folds the board; deselecting just hides the
        // hint, and the board waits for the next hover.
        bind(m_WindowInter, m_WindowInter->OnSelected, [self] {
            if (!self) return;
            Show(self->m_MoveGuideTipObj, true);
            self->OnOut();
        });
        bind(m_WindowInter, m_WindowInter->OnDeselected, [self] {
            if (self) Show(self->m_MoveGuideTipObj, false);
        });
    }
    // The cards hang under their own holder if the template has one, otherwise under the window
    // itself.
    m_LivePreviewRoot = LivePreviewRoot::Create(m_LivePreviewRootObj ? m_LivePreviewRootObj->transform() : transform(), this,
                                                CreateLivingWindow::ProgramView);
    Show(m_MoveGuideTipObj, true);
    // Comes after the bindings above, so that a selection raised here reaches them.
    if (m_WindowInter) m_WindowInter->TriggerAutoSelect();
    if (m_MoveBarUIView) {
        // The bar's actions are not in m_Unbind, so they rely on the check of self alone.
        m_MoveBarUIView->SetCloseBtnAction([self] {
            if (self) self->CloseUI();
        });
        m_MoveBarUIView->SetBlackBtnAction([self] {
            if (self) LiveWindowViewManager::DeleteAllViewByBarUIBlackBtn(self->transform());
        });
    }
    // A new picker starts outside theatre mode, with the button that enters it showing.
    SetTheatherBtnState(true);
}

void LivingProgramWindow::OnDestroy() {
    // The tween is created without auto-kill, so it does not end by itself and is stopped here.
    m_Tween.Kill();
    for (const std::function<void()>& unbind : m_Unbind) unbind();
    m_Unbind.clear();
}

void LivingProgramWindow::Update() {
    LivingWindowShared::FaceHead(*this);
    LivingWindowShared::Glide(*this, engine::Time::deltaTime());
}

void LivingProgramWindow::OnHover() {
    if (!m_OperationBoardObj) return;
    // The tween is built on the first hover and then reused. Without SetAutoKill(false) it would
    // be gone once finished, and OnOut could not play it backwards. A hover during folding turns
    // the same tween round instead of starting a second one.
    if (!m_Tween.IsActive()) {
        m_Tween = tween::Scale(m_OperationBoardObj->transform(), 1.0f, LivingWindowShared::BoardDuration);
        m_Tween.SetEase(tween::Ease::OutCubic).SetAutoKill(false).SetLink(sceneObject());
    }
    m_Tween.PlayForward();
}

void LivingProgramWindow::OnOut() {
    // Before the first hover there is no tween, so folding does nothing.
    if (m_Tween.IsActive()) m_Tween.PlayBackwards();
}

void LivingProgramWindow::CollectHandle() { OnOut(); }

void LivingProgramWindow::SetBtnState(bool isBlack, bool isClose) {
    if (m_MoveBarUIView) m_MoveBarUIView->SetBtnState(isBlack, isClose);
    // isClose is true when more than one window is open, and smart layout follows the same
    // condition: the icon is white and the button works, otherwise it is grey and disabled.
    if (m_SmartLayoutImage) m_SmartLayoutImage->SetColor(isClose ? engine::Color(1, 1, 1, 1) : m_AshSettingCol);
    if (m_SmartBtn) m_SmartBtn->SetEnabled(isClose);
}

// The two buttons exclude each other: true shows the one that enters theatre mode, false the one
// that leaves it.
void LivingProgramWindow::SetTheatherBtnState(bool isTheather) {
    if (m_TheatherBtn) m_TheatherBtn->sceneObject()->SetActive(isTheather);
    if (m_ExitTheatherBtn) m_ExitTheatherBtn->sceneObject()->SetActive(!isTheather);
}

void LivingProgramWindow::OnAdd() {
    // The board folds before the new picker opens.
    OnOut();
    LivingWindowShared::OnAdd(*this, m_HangingPointObj, m_SingleListViewMaxCountDialogID);
}

void LivingProgramWindow::OnSmartLayout() {
    // The window moves to the front of the registry before the layout is requested, so the new
    // order is already in place when SetSmartLayout runs.
    LiveWindowViewManager::SetLivingWindowSort(this);
    if (engine::Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::LayOut)) view->SetSmartLayout();
}

void LivingProgramWindow::OnTheatherMode() {
    // Gives this window the exit button and the others the enter button; the sort then puts it
    // first before the theatre view arranges the windows.
    LiveWindowViewManager::SetLivingWindowTheatherMode(this);
    LiveWindowViewManager::SetLivingWindowSort(this);
    if (engine::Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::TheaterMode)) view->SetTheaterMode();
}

void LivingProgramWindow::OnExitTheatherMode() {
    SetTheatherBtnState(true);
    // Asking for the LayOut view also hides the theatre view, because GetCollectView leaves one
    // type active. The registry order from entering theatre mode is kept.
    if (engine::Ref<CollectView> view = LiveWindowViewManager::GetCollectView(LayoutType::LayOut)) view->SetExitTheatherMode();
}

void LivingProgramWindow::CloseUI() {
    if (m_LivePreviewRoot) m_LivePreviewRoot->CloseUI();
    // Unregistering comes before Destroy because the registry holds a raw pointer to this window.
    // If it was the last one, this call also brings the main view back.
    LiveWindowViewManager::DeleteWindowView(this);
    engine::Object::Destroy(sceneObject());
}

}  // namespace dirudu
