#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/files/Disposable.h"
#include "home/frame/layout/FrameInfiniteCircleLayout.h"
#include "home/frame/model/FrameInfo.h"
#include "home/frame/views/FrameViewFactory.h"

namespace dirudu {

class FrameViewBase;
class FrameViewMenu;
class IFrameLayout;

// Owns the home wall: its one slot layout, built under the home-frame menu's anchor with the
// rotation component on its root, the view factory and every frame view by frame id.
// Main thread.
class FrameViewManager : public Disposable {
public:
    static constexpr FrameInfiniteCircleLayout::LayoutConfig LAYOUT_CONFIG{3.0f, 270.0f, 0.07938f, 0.172f, 9};

    // The layout hangs under the menu's anchor (under the scene root without a menu).
    explicit FrameViewManager(const engine::Ref<FrameViewMenu>& menu);
    ~FrameViewManager() override;

    const std::map<std::string, engine::Ref<FrameViewBase>>& allFrameViews() const { return m_FrameViews; }
    const std::shared_ptr<IFrameLayout>& FrameLayout() const { return m_FrameLayout; }
    FrameViewFactory& Factory() { return m_FrameViewFactory; }

    engine::Ref<FrameViewBase> GetFrameView(const std::string& idFrame) const;
    // The factory's new view, kept under the record's id; none (nothing kept) without a template.
    engine::Ref<FrameViewBase> AddFrameView(const FrameInfo& frameInfo);
    // The kept or a new view, attached to the layout; none when none could be made.
    engine::Ref<FrameViewBase> GetOrCreateFrameView(const FrameInfo& frameInfo);
    // The view that was kept under the id, no longer kept; none when there was none.
    engine::Ref<FrameViewBase> RemoveFrameView(const std::string& idFrame);
    void ShowFrameViewHolders(bool show);

protected:
    void DisposeManagedObjects() override;

private:
    std::map<std::string, engine::Ref<FrameViewBase>> m_FrameViews;
    FrameViewFactory m_FrameViewFactory;
    std::shared_ptr<IFrameLayout> m_FrameLayout;
};

}  // namespace dirudu
