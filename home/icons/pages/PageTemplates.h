#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The icon pages' view templates: a page (PageItem with its 1 x 1 background region, the
// collider of the empty-page drop target), the page view with its controller, masks, right
// corner and centre anchors, page dots and edge arrows, one page dot, and the test block of the
// page view test scene. The arrows' sprite is named TURN_PAGE_SPRITE, drawn sliced.
class PageTemplates {
public:
    static constexpr const char* PAGE_ITEM = "IconPages/PageItem";
    static constexpr const char* PAGE_VIEW = "IconPages/PageScrolleView";
    static constexpr const char* PAGE_DOT = "IconPages/PageDot";
    static constexpr const char* TEST_GROUP_ITEM = "IconPages/TestGroupItem";
    static constexpr const char* TURN_PAGE_SPRITE = "IconPages/TurnPageArrow";
    // The page view's measures in the template (metres).
    static constexpr float VIEW_RADIUS = 2.5f;
    static constexpr float VIEW_PAGE_WIDTH = 3.75f;
    static constexpr float VIEW_PAGE_HEIGHT = 1.25f;

    static void Register();
    // A page view of the template made `width` metres wide before its pages are made: what one
    // page holds, with its masks and turn arrows moved to the new ends.
    static void SetPageWidth(const engine::Ref<engine::SceneObject>& pageView, float width);
};

}  // namespace dirudu
