/*
 * Gathers the open media windows into a prepared arrangement that can be moved as one, and lets
 * them go again on release. Create places the view ahead of the camera; SetSmartLayout,
 * SetTheaterMode and SetExitTheatherMode choose a slot list by the number of windows, and
 * SetCollect assigns the windows from LiveWindowViewManager's list to it in order.
 * SetVodTheatherMode does this for a single window with an action to run later. When the
 * interactive item is deselected, OnDrop runs that action and unparents the windows.
 */
#include "apps/media/windows/CollectView.h"

#include <string>

#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/utilities/CacheTransform.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

engine::Ref<CollectView> CollectView::Create(float offset) {
    // The root has to exist before OffSetObj is asked for it on the next line.
    LiveWindowViewManager::CreatLiveWindowRoot();
    const engine::Ref<engine::SceneObject>& root = LiveWindowViewManager::OffSetObj();
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(Template, root ? root->transform() : nullptr, false);
    if (!object) return nullptr;
    engine::Ref<CollectView> view = object->GetComponent<CollectView>();
    if (!view) return nullptr;
    // SetPosAndRotation reads m_Offset, so the offset is set first; activation comes last, so the
    // view appears already placed and scaled.
    view->m_Offset = offset;
    view->SetPosAndRotation(LayoutType::LayOut);
    object->transform()->SetLocalScale(engine::Vector3(LocalScale, LocalScale, LocalScale));
    object->SetActive(true);
    return view;
}

void CollectView::Start() {
    if (!m_ARInter) return;
    engine::Ref<CollectView> self(this);
    // The token is kept because OnDestroy needs it to remove this subscription.
    m_DropToken = m_ARInter->OnDeselected.Subscribe([self] {
        if (self) self->OnDrop();
    });
}

void CollectView::OnDestroy() {
    if (m_ARInter) m_ARInter->OnDeselected.Unsubscribe(m_DropToken);
}

void CollectView::SetPosAndRotation(LayoutType layoutType) {
    (void)layoutType;
    const engine::Ref<engine::Camera> camera = CacheTransform::mainCamera();
    // Without a camera the world's forward axis serves. The direction is not levelled, so looking
    // up raises and tilts the view; with an offset of 2 and forward (0, 0, 1) it lands at (0, 0,
    // 2).
    const engine::Vector3 forward = camera ? camera->transform()->forward() : engine::Vector3::forward;
    // From the world origin, as the media windows are placed.
    transform()->SetPositionAndRotation(forward * m_Offset, engine::Quaternion::LookRotation(forward));
}

// Each mode has a guide tip and an object of its own. OnDrop hides just the two tips, so the
// mode's object stays until the next call here.
void CollectView::ShowTips(bool smart, bool theatre) {
    Show(m_GuideTipObj, smart);
    Show(m_SmartLayoutObj, smart);
    Show(m_TheatherGuideTipObj, theatre);
    Show(m_TheatherModeObj, theatre);
}

void CollectView::SetSmartLayout() {
    // An action left from a single-window session must not run at the next drop.
    m_VodAction = nullptr;
    ShowTips(true, false);
    ZVDebugger::Info("[CollectView] SetSmartLayout: windows = " + std::to_string(LiveWindowViewManager::GetWindowViewCount()));
    // Slot lists exist for two to five windows; with any other number only the tips change. The
    // odd layouts pass isRot as true.
    switch (LiveWindowViewManager::GetWindowViewCount()) {
    case 2: SetCollect(TwoTransList, LayoutType::LayOut, false, false); break;
    case 3: SetCollect(ThreeTransList, LayoutType::LayOut, true, false); break;
    case 4: SetCollect(FourTransList, LayoutType::LayOut, false, false); break;
    case 5: SetCollect(FiveTransList, LayoutType::LayOut, true, false); break;
    default: return;
    }
}

void CollectView::SetTheaterMode() {
    ShowTips(false, true);
    // The first slot stays, as it belongs to window 0 and SetVodTheatherMode uses it too. The
    // others are made anew because their number and positions depend on the window count.
    while (ModeFiveTransList.size() > 1) {
        if (ModeFiveTransList.back()) engine::Object::Destroy(ModeFiveTransList.back()->sceneObject());
        ModeFiveTransList.pop_back();
    }
    const int count = LiveWindowViewManager::GetWindowViewCount();
    for (int i = 1; i < count && m_Content; ++i) {
        engine::Ref<engine::SceneObject> slot = engine::Templates::Instantiate(m_ItemObj, m_Content->transform(), false);
        if (!slot) continue;
        // This centres the row of side slots: with 4 windows, first is -1 and the three slots
        // stand at -1, 0 and 1 times m_ItemSpacing; with 3 windows they stand at -0.5 and 0.5.
        const float first = -static_cast<float>(count - 2) * 0.5f;
        slot->transform()->SetLocalPosition(engine::Vector3((first + static_cast<float>(i - 1)) * m_ItemSpacing, 0, 0));
        slot->SetActive(true);
        ModeFiveTransList.push_back(slot->transform());
    }
    SetCollect(ModeFiveTransList, LayoutType::TheaterMode, false, false);
}

void CollectView::SetExitTheatherMode() {
    m_VodAction = nullptr;
    ShowTips(false, false);
    const int count = LiveWindowViewManager::GetWindowViewCount();
    switch (count) {
    case 2: SetCollect(TwoTransList, LayoutType::ExitTheaterMode, false, true); break;
    case 4: SetCollect(FourTransList, LayoutType::ExitTheaterMode, false, true); break;
    case 5: SetCollect(FiveTransList, LayoutType::ExitTheaterMode, false, true); break;
    case 1:
    // A single window shares this list and takes its first slot.
    case 3: SetCollect(ThreeTransList, LayoutType::ExitTheaterMode, false, true); break;
    default: return;
    }
}

void CollectView::SetCollect(const std::vector<engine::Ref<engine::Transform>>& slots, LayoutType layout, bool isRot,
                             bool isExitTheather) {
    // Leaving theatre mode places the windows without selecting the view.
    if (!isExitTheather && m_ARInter) m_ARInter->TriggerAutoSelect();
    // A copy: placing a window does not change the registry, but a window may close meanwhile.
    const std::vector<ILiveWindowView*> windows = LiveWindowViewManager::m_WindowViewList;
    const int count = static_cast<int>(windows.size());
    // The shorter of the two lists sets the end, so windows beyond the slots keep their place. An
    // empty slot is skipped along with its window, while count still tells each window the full
    // number.
    for (int i = 0; i < count && i < static_cast<int>(slots.size()); ++i) {
        if (!slots[static_cast<std::size_t>(i)]) continue;
        windows[static_cast<std::size_t>(i)]->SetPosAndSize(slots[static_cast<std::size_t>(i)], i, layout, isRot, count,
                                                            isExitTheather);
        windows[static_cast<std::size_t>(i)]->CollectHandle();
    }
}

void CollectView::SetVodTheatherMode(ILiveWindowView* view, std::function<void()> action) {
    m_VodAction = std::move(action);
    ShowTips(false, true);
    // The view is kept as a plain pointer until the next drop, so it has to live that long.
    m_VodView = view;
    if (view && !ModeFiveTransList.empty() && ModeFiveTransList.front()) {
        // The window is placed as the only one: index 0 of 1, in the front slot.
        view->SetPosAndSize(ModeFiveTransList.front(), 0, LayoutType::TheaterMode, false, 1, false);
        view->CollectHandle();
    }
    if (m_ARInter) m_ARInter->TriggerAutoSelect();
    // Set even for a null view, so the action still runs at the drop.
    m_IsVodWindow = true;
}

void CollectView::OnDrop() {
    if (m_IsVodWindow) {
        // The action is moved out and the member emptied before the call, so it runs once, and a
        // new action stored during the call is not wiped. A moved-from std::function has no
        // specified content, hence the explicit null.
        std::function<void()> action = std::move(m_VodAction);
        m_VodAction = nullptr;
        if (action) action();
        if (m_VodView) m_VodView->SetUnParent();
        m_VodView = nullptr;
        m_IsVodWindow = false;
    }
    for (ILiveWindowView* window : LiveWindowViewManager::m_WindowViewList) {
        engine::Ref<engine::Transform> trans = window->GetTrans();
        // Windows that are switched off keep their parent.
        if (trans && trans->sceneObject()->activeSelf()) window->SetUnParent();
    }
    // Any resizing done while the view was held is undone for the next use.
    transform()->SetLocalScale(engine::Vector3(LocalScale, LocalScale, LocalScale));
    Show(m_GuideTipObj, false);
    Show(m_TheatherGuideTipObj, false);
}

void CollectView::CloseUI() {
    // The lists hold references to the slots; clearing them destroys no objects.
    TwoTransList.clear();
    ThreeTransList.clear();
    FourTransList.clear();
    FiveTransList.clear();
    ModeFiveTransList.clear();
    engine::Object::Destroy(sceneObject());
}

}  // namespace dirudu
