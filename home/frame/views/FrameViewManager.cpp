/*
 * Builds the circular wall layout and keeps the frame views by id for as long as the wall stands.
 * The constructor creates the layout and shares it with the rotation component and the menu.
 * GetOrCreateFrameView is the path that also attaches a view to that layout; AddFrameView just
 * makes and stores one. Disposal destroys the view objects first, then the layout's root.
 */
#include "home/frame/views/FrameViewManager.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/scheduler/Scheduler.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/views/FrameViewBase.h"

namespace dirudu {

FrameViewManager::FrameViewManager(const engine::Ref<FrameViewMenu>& menu) {
    auto layout = std::make_shared<FrameInfiniteCircleLayout>(LAYOUT_CONFIG);
    layout->CreateLayout(menu ? menu->GetAnchor() : engine::Ref<engine::Transform>());
    // CreateLayout has to run first, since the rotation component is added to the root it leaves
    // behind.
    if (engine::Ref<engine::Transform> root = layout->GetRootTransform())
        root->sceneObject()->AddComponent<LayoutRotation>()->SetFrameLayout(layout);
    m_FrameLayout = layout;
    if (menu) menu->SetFrameLayout(m_FrameLayout);
}

// Its owner disposes it; a manager outliving the engine run (a facade never emptied) touches nothing.
FrameViewManager::~FrameViewManager() = default;

engine::Ref<FrameViewBase> FrameViewManager::GetFrameView(const std::string& idFrame) const {
    auto found = m_FrameViews.find(idFrame);
    return found == m_FrameViews.end() ? engine::Ref<FrameViewBase>() : found->second;
}

engine::Ref<FrameViewBase> FrameViewManager::AddFrameView(const FrameInfo& frameInfo) {
    engine::Ref<FrameViewBase> view = m_FrameViewFactory.CreateFrame(frameInfo);
    if (view) m_FrameViews[frameInfo.idFrame] = view;
    return view;
}

engine::Ref<FrameViewBase> FrameViewManager::GetOrCreateFrameView(const FrameInfo& frameInfo) {
    engine::Ref<FrameViewBase> view = GetFrameView(frameInfo.idFrame);
    if (!view) view = AddFrameView(frameInfo);
    // Runs for a kept view as well as a new one, so each successful call attaches the view to the
    // layout again.
    if (view) view->AttachToLayout(m_FrameLayout);
    return view;
}

engine::Ref<FrameViewBase> FrameViewManager::RemoveFrameView(const std::string& idFrame) {
    auto found = m_FrameViews.find(idFrame);
    if (found == m_FrameViews.end()) return nullptr;
    // Copied before the erase, which would invalidate the iterator and the reference behind it.
    // The scene object is not destroyed here; the caller receives the view.
    engine::Ref<FrameViewBase> view = found->second;
    m_FrameViews.erase(found);
    return view;
}

void FrameViewManager::ShowFrameViewHolders(bool show) {
    if (m_FrameLayout) m_FrameLayout->ShowPlaceHolders(show);
}

void FrameViewManager::DisposeManagedObjects() {
    // Destroys the objects while the map still holds the references that lead to them.
    for (auto& [id, view] : m_FrameViews)
        if (view) engine::Object::Destroy(view->sceneObject());
    m_FrameViews.clear();
    m_FrameViewFactory.Dispose();
    // The wall goes with its views: off the scheduler's pass, its root destroyed.
    if (auto circle = std::dynamic_pointer_cast<FrameInfiniteCircleLayout>(m_FrameLayout)) {
        // The root is reachable through the concrete circle layout, hence the cast from the
        // IFrameLayout pointer.
        if (engine::Ref<engine::Transform> root = circle->GetRootTransform()) engine::Object::Destroy(root->sceneObject());
        Scheduler::UnListenLateUpdate(circle);
    }
}

}  // namespace dirudu
