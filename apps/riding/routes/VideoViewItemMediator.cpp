/*
 * Keeps the registered preview views and notes which card was lent which view. Views add
 * themselves when they start and are removed when destroyed; a lent view becomes free again
 * through its own idle flag, not through a call here.
 */
#include "apps/riding/routes/VideoViewItemMediator.h"

#include <algorithm>

#include "apps/riding/routes/VideoViewItem.h"

namespace dirudu {

VideoViewItemMediator::VideoViewItemMediator() : mvc::Mediator(NAME) { VideoViewItem::s_PlayerItemIndex = 0; }

void VideoViewItemMediator::AddVideoViewItem(const engine::Ref<VideoViewItem>& item) {
    if (!item || std::find(m_AllVideoViewList.begin(), m_AllVideoViewList.end(), item) != m_AllVideoViewList.end()) return;
    m_AllVideoViewList.push_back(item);
}

void VideoViewItemMediator::RemoveVideoViewItem(const VideoViewItem& item) {
    // References that have already gone null are dropped along with the given view, here and in
    // the loans.
    std::erase_if(m_AllVideoViewList, [&item](const engine::Ref<VideoViewItem>& view) { return !view || view.Get() == &item; });
    std::erase_if(m_PathVideoViewDic, [&item](const auto& loan) { return !loan.second || loan.second.Get() == &item; });
    // A home page made anew (the riding window opened again) has new players, taken from the first.
    if (m_AllVideoViewList.empty()) VideoViewItem::s_PlayerItemIndex = 0;
}

engine::Ref<VideoViewItem> VideoViewItemMediator::GetIdleVideoView(const BicyclePathItem& pathItem) {
    for (const engine::Ref<VideoViewItem>& view : m_AllVideoViewList)
        if (view && view->IsIdle()) {
            // Lending doesn't make the view busy; its FadeIn does, so a second request before that
            // gets the same view. A card's new loan replaces its old one.
            m_PathVideoViewDic[&pathItem] = view;
            return view;
        }
    return {};
}

void VideoViewItemMediator::HideAllItems() {
    for (const engine::Ref<VideoViewItem>& view : m_AllVideoViewList)
        if (view) view->Hide();
}

}  // namespace dirudu
