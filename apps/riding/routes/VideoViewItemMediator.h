#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class BicyclePathItem;
class VideoViewItem;

// The route cards' preview views ("VideoViewItemMediator"): lends the first idle view, in the
// order the views registered, to a card that asks.
class VideoViewItemMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "VideoViewItemMediator";

    // A mediator made anew belongs to a riding module started anew, whose views take its new
    // players from the first: the views of the module before may have outlived their mediator
    // and never given their numbers back.
    VideoViewItemMediator();

    // Once per view.
    void AddVideoViewItem(const engine::Ref<VideoViewItem>& item);
    void RemoveVideoViewItem(const VideoViewItem& item);
    // None (logged by the caller) while every view is busy.
    engine::Ref<VideoViewItem> GetIdleVideoView(const BicyclePathItem& pathItem);
    void HideAllItems();
    std::size_t Count() const { return m_AllVideoViewList.size(); }

private:
    std::vector<engine::Ref<VideoViewItem>> m_AllVideoViewList;
    std::map<const BicyclePathItem*, engine::Ref<VideoViewItem>> m_PathVideoViewDic;
};

}  // namespace dirudu
