/*
 * Opens, tracks and closes the media centre through static state shared by its windows. Opening
 * switches off the controller functions, sets the frame rate, builds the roots and shows the main
 * view. Windows then register themselves, and each change in the registry refreshes their bar
 * buttons; when the last one unregisters, the main view returns. The registry holds raw pointers,
 * so a window has to leave it before it is destroyed. Leaving the centre runs DeleteAllView first,
 * then DestroyParentOffSetObj, then EnableControllerButtons.
 */
#include "apps/media/windows/LiveWindowViewManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <sstream>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveConvert.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/windows/CollectView.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LivingWindow.h"
#include "apps/media/windows/LiveWindowHanleView.h"
#include "apps/media/windows/MediaTemplates.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/time/DateTime.h"
#include "framework/utilities/CacheTransform.h"
#include "home/shell/main/HomeCenter.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "tween/TransformTweens.h"
#include "ui/components/WindowRoot.h"

namespace dirudu {

namespace {

// Streams the pointer itself, so the log shows an address and the window is not read; a null
// pointer can be logged too.
std::string TextOf(const ILiveWindowView* view) {
    std::ostringstream text;
    text << view;
    return text.str();
}

}  // namespace

// The static inside the function is built on the first call, and the returned reference is
// writable: callers create, replace or clear the root through it.
engine::Ref<engine::SceneObject>& LiveWindowViewManager::ParentOffSetObj() {
    static engine::Ref<engine::SceneObject> s_Root;
    return s_Root;
}

engine::Ref<engine::SceneObject>& LiveWindowViewManager::OffSetObj() {
    static engine::Ref<engine::SceneObject> s_WindowRoot;
    return s_WindowRoot;
}

engine::Ref<LiveProgramMainView>& LiveWindowViewManager::LiveMainView() { return VodViewManager::LiveMainView(); }

void LiveWindowViewManager::CreateLiveProgramMainView() {
    // Tracking changes, window take-back and calibration would pull the media views away from the wearer.
    CustomiseControllerExtendHandler::SetEnable0DOF(false);
    CustomiseControllerExtendHandler::SetEnableTakeBack(false);
    CustomiseControllerExtendHandler::SetEnableCalibration(false);
    // Has to run while the system's own rate is still set, because that rate is recorded for
    // ResetSystemFPS.
    SetLiveMediaFPS();
    CreatLiveWindowRoot();
    CreateMainView();
    // Starts the event that LiveWindowHanleView::Leave ends by the same name, so the two calls
    // must keep using EVENT_TV_OPEN.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        Bundle bundle = AnalysisTools::BuildTimeStampParam();
        analytics->LogStartEvent(EVENT_TV_OPEN, EVENT_TV_OPEN, &bundle, true);
    }
}

// Can be called repeatedly; LivingProgramWindow::Create relies on this. The templates are
// registered first because the root is itself instantiated from one.
void LiveWindowViewManager::CreatLiveWindowRoot() {
    MediaTemplates::Register();
    engine::Ref<engine::SceneObject>& root = ParentOffSetObj();
    if (!root) {
        engine::Ref<engine::Transform> parent;
        // The media root becomes a sibling of HomeCenter. Without a HomeCenter the parent stays
        // null.
        if (engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>()) parent = home->transform()->parent();
        root = engine::Templates::Instantiate(RootTemplate, parent, false);
    }
    // Checked apart from the media root, so a window root that is already set is kept, and a
    // lookup that found no marker is tried again on the next call.
    if (!OffSetObj() && root)
        if (engine::Ref<WindowRoot> marker = root->GetComponent<WindowRoot>()) OffSetObj() = marker->GetRoot();
}

void LiveWindowViewManager::SetRootPosAndRot() {
    const engine::Ref<engine::SceneObject>& root = ParentOffSetObj();
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!root || !head) return;
    // Only the heading is taken, so the views stay level when the wearer looks up or down: head
    // angles of (20, 90, 5) turn the root to (0, 90, 0). The turn is eased, while the position
    // below is set at once.
    const float heading = head->rotation().EulerAngles().y;
    tween::Rotate(root->transform(), engine::Vector3(0, heading, 0), 1.0f).SetEase(tween::Ease::OutExpo);
    root->transform()->SetPosition(head->position());
}

void LiveWindowViewManager::CreateMainView() {
    CreatLiveWindowRoot();
    SetRootPosAndRot();
    const engine::Ref<engine::SceneObject>& root = ParentOffSetObj();
    if (!root) return;
    // One exit component is enough: a second would hold its own dialog id and answer the same home
    // release with another dialog.
    if (!root->GetComponent<LiveWindowHanleView>()) root->AddComponent<LiveWindowHanleView>();
    // Opening again while the centre is up shows the one main view rather than adding another.
    if (LiveMainView()) {
        LiveMainView()->SetObjState(true, nullptr);
        return;
    }
    const engine::Ref<engine::SceneObject>& windows = OffSetObj();
    // Without a window root the main view goes directly under the media root. The assignment
    // writes through the reference that VodViewManager hands out.
    LiveMainView() = LiveProgramMainView::Create(windows ? windows->transform() : root->transform());
}

void LiveWindowViewManager::SetLiveMediaFPS() {
    // Read before the next line overwrites it; this is the value ResetSystemFPS gives back.
    m_SystemFPS = engine::Application::targetFrameRate();
    engine::Application::SetTargetFrameRate(m_TargetFPS);
}

void LiveWindowViewManager::ResetSystemFPS() {
    // Guards against a recorded rate that is missing or too low: the initial 0 becomes 30, while a
    // recorded 72 is given back as 72.
    if (m_SystemFPS < LowestSystemFPS) m_SystemFPS = LowestSystemFPS;
    engine::Application::SetTargetFrameRate(m_SystemFPS);
}

void LiveWindowViewManager::UpdateBtnStates() {
    // With one window the close flag is false, with two or more it is true. This depends on the
    // count, so it runs after additions and after removals that leave windows open.
    const bool many = m_WindowViewList.size() > 1;
    for (ILiveWindowView* view : m_WindowViewList) view->SetBtnState(true, many);
}

void LiveWindowViewManager::AddWindowView(ILiveWindowView* viewBase) {
    if (!viewBase) return;
    // The limit of WindowCountMax is not enforced here; IsCanCreateView is the test to make before
    // creating a window.
    m_WindowViewList.push_back(viewBase);
    UpdateBtnStates();
}

void LiveWindowViewManager::DeleteWindowView(ILiveWindowView* viewBase) {
    ZVDebugger::Info("[DeleteWindowView] viewBase " + TextOf(viewBase) +
                     "  viewCount = " + std::to_string(m_WindowViewList.size()));
    std::erase(m_WindowViewList, viewBase);
    // Also drops references that have become empty. The cast brings both sides to the same
    // interface type for the comparison, as a LivingWindow has more than one base.
    std::erase_if(m_LivingWindowList, [viewBase](const engine::Ref<LivingWindow>& window) {
        return !window || static_cast<ILiveWindowView*>(window.Get()) == viewBase;
    });
    ZVDebugger::Info("[DeleteWindowView] TestDelete after viewBase " + TextOf(viewBase) +
                     "  viewCount = " + std::to_string(m_WindowViewList.size()));
    // With the last window gone the wearer would face an empty scene, so the main view is shown
    // again. There are no buttons left to refresh.
    if (m_WindowViewList.empty()) {
        if (LiveMainView()) LiveMainView()->SetObjState(true, nullptr);
        return;
    }
    UpdateBtnStates();
}

void LiveWindowViewManager::DeleteAllView() {
    ResetSystemFPS();
    // Each window unregisters itself as it closes; a copy keeps the walk safe.
    const std::vector<ILiveWindowView*> windows = m_WindowViewList;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->CloseUI();
    // Clears entries whose CloseUI did not unregister them, so no raw pointer outlives this call.
    m_WindowViewList.clear();
    m_LivingWindowList.clear();
    CollectViewDic.clear();
}

void LiveWindowViewManager::DeleteAllViewByBarUIBlackBtn(const engine::Ref<engine::Transform>& parent) {
    DeleteAllView();
    // Closing the last window may already have shown the main view with a null transform; this
    // call passes the window's transform, which gives the direction.
    if (LiveMainView()) LiveMainView()->SetObjState(true, parent);
}

void LiveWindowViewManager::SetLivingWindowTheatherMode(ILiveWindowView* window) {
    // With A, B and C open and B chosen, A and C are told true and B false, so B alone offers the
    // exit button. A null window tells all of them true.
    for (ILiveWindowView* view : m_WindowViewList) view->SetTheatherBtnState(view != window);
    // A window that is not registered was missed by the loop and still has to be switched to its
    // exit button.
    if (window && std::find(m_WindowViewList.begin(), m_WindowViewList.end(), window) == m_WindowViewList.end())
        window->SetTheatherBtnState(false);
}

void LiveWindowViewManager::SetLivingWindowSort(ILiveWindowView* window) {
    if (!window) return;
    // Erasing first keeps the window from being listed twice: [A, B, C] with C chosen becomes [C,
    // A, B].
    std::erase(m_WindowViewList, window);
    m_WindowViewList.insert(m_WindowViewList.begin(), window);
}

void LiveWindowViewManager::AddLivingWindow(const engine::Ref<LivingWindow>& window) {
    if (window) m_LivingWindowList.push_back(window);
}

void LiveWindowViewManager::SetLivingWindowMuteVolume() {
    for (const engine::Ref<LivingWindow>& window : m_LivingWindowList)
        if (window) window->SetVolume(false);
}

// A null window turns no sound on but mutes all listed windows, since none of them equals null.
void LiveWindowViewManager::SetLivingWindowVolume(const engine::Ref<LivingWindow>& window) {
    if (window) window->SetVolume(true);
    for (const engine::Ref<LivingWindow>& other : m_LivingWindowList)
        if (other && other != window) other->SetVolume(false);
}

bool LiveWindowViewManager::IsLivingWindow(const std::string& name) {
    for (const engine::Ref<LivingWindow>& window : m_LivingWindowList)
        if (window && window->IsLiving(name)) return true;
    return false;
}

engine::Ref<CollectView> LiveWindowViewManager::GetCollectView(LayoutType type) {
    // The requested type is hidden along with the others, then shown again below if it is cached.
    for (const auto& [kind, view] : CollectViewDic)
        if (view) view->sceneObject()->SetActive(false);
    // An entry whose view is empty counts as missing, so a new view is created and replaces it in
    // the map.
    if (const auto it = CollectViewDic.find(type); it != CollectViewDic.end() && it->second) {
        it->second->sceneObject()->SetActive(true);
        it->second->SetPosAndRotation(type);
        return it->second;
    }
    engine::Ref<CollectView> view = CollectView::Create(type == LayoutType::LayOut ? 5.0f : 8.0f);
    CollectViewDic[type] = view;
    return view;
}

bool LiveWindowViewManager::IsLessNowTime(const std::string& timeStr) { return LiveConvert::IsBeforeNow(timeStr); }

bool LiveWindowViewManager::IsLiving(const std::string& startTimeStr, const std::string& stopTimeStr) {
    // On from its start up to, not including, its stop.
    const DateTime now = DateTime::Now();
    // One reading of the clock serves both comparisons. For 20:00 to 21:00, 20:00 counts as on and
    // 21:00 does not, so back-to-back programmes never both match.
    return LiveConvert::ToDateTime(startTimeStr).Ticks() <= now.Ticks() && now.Ticks() < LiveConvert::ToDateTime(stopTimeStr).Ticks();
}

std::string LiveWindowViewManager::GetLivingProgramName(const std::string& tvName) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return {};
    const ProgramInfo* guide = proxy->ProgramInfoDic.Find(tvName);
    if (!guide) return {};
    for (const ProgramInfoItem& item : guide->ProgramInfoItems) {
        // The try is inside the loop so that an item whose times throw is logged and skipped while
        // later items are still tested. The first match in guide order wins.
        try {
            if (IsLiving(item.ProgramStartTime, item.ProgramEndTime)) return item.ProgramName;
        } catch (const std::exception& error) {
            ZVDebugger::Error("[GetLivingProgramName] " + tvName + ": " + error.what());
        }
    }
    return {};
}

void LiveWindowViewManager::DestroyParentOffSetObj() {
    const engine::Ref<engine::SceneObject> root = ParentOffSetObj();
    // A window root lent by the live window's widget stays; the one inside the media root goes with it.
    if (root && OffSetObj() && OffSetObj()->transform()->IsChildOf(root->transform())) OffSetObj() = {};
    if (root) engine::Object::Destroy(root);
    ParentOffSetObj() = {};
    LiveMainView() = {};
    VodViewManager::VodView() = {};
    // The registries are emptied without calling CloseUI, which is why Leave closes the windows
    // beforehand.
    m_WindowViewList.clear();
    m_LivingWindowList.clear();
    CollectViewDic.clear();
}

// Switches all three on whatever their state was before the centre opened; no earlier state is
// recorded.
void LiveWindowViewManager::EnableControllerButtons() {
    CustomiseControllerExtendHandler::SetEnable0DOF(true);
    CustomiseControllerExtendHandler::SetEnableTakeBack(true);
    CustomiseControllerExtendHandler::SetEnableCalibration(true);
}

}  // namespace dirudu
