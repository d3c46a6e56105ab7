#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class InfiniteScrollPageView;

// The sizes of a recommended link's page, in the pixels of its canvas.
struct RecommendLinkPageLook {
    float margin = 0.0f;
    float stripHeight = 0.0f;
    int titleFontSize = 0;
    float markSize = 0.0f;
};

// What a link page's item shows and takes the click with.
struct RecommendLinkPageParts {
    engine::Ref<engine::Image> linkImg;
    engine::Ref<engine::Button> linkBtn;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Image> sourceIconImg;
    engine::Ref<engine::SceneObject> openMRAppTag;
};

// One link page under root: its picture, which takes the click, a dark strip with the title along
// the bottom, the source icon in the upper left corner and the open-application tag in the upper
// right, both hidden until there is something to show.
RecommendLinkPageParts BuildRecommendLinkPageParts(const engine::Ref<engine::RectTransform>& root, const RecommendLinkPageLook& look);

// The parts built under root onto the item's template settings of the same names.
template <class Item>
void BuildRecommendLinkPage(Item& item, const engine::Ref<engine::RectTransform>& root, const RecommendLinkPageLook& look) {
    const RecommendLinkPageParts parts = BuildRecommendLinkPageParts(root, look);
    item.linkImg = parts.linkImg;
    item.linkBtn = parts.linkBtn;
    item.titleTxt = parts.titleTxt;
    item.sourceIconImg = parts.sourceIconImg;
    item.openMRAppTag = parts.openMRAppTag;
}

// The five anchors of a scrolling page view under its pages' container, the middle one at the
// centre and the others a step apart.
void PlaceRecommendPageAnchors(InfiniteScrollPageView& view, const engine::Ref<engine::RectTransform>& pages,
                               const engine::Vector3& step);

}  // namespace dirudu
