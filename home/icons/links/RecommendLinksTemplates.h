#pragma once

namespace dirudu {

// The recommended links' templates: the group entity over a world-space canvas in thousandths of
// a metre holding the display view (the endless page view through a mask, the network tip and
// the focus area) with the child-link list under it, a page of the page view, a link page and a
// child-link item. Main thread.
class RecommendLinksTemplates {
public:
    static constexpr const char* GROUP_ENTITY_COMMON = "HomeUIPanels/RecommendLinksGroupEntity_common";
    static constexpr const char* PAGE = "HomeUIPanels/RecommendLinksPage";
    static constexpr const char* LINK_PAGE = "HomeUIPanels/RecommendLinkItem";
    static constexpr const char* CHILD_LINK_ITEM = "HomeUIPanels/RecommendChildLinkItem";
    // Canvas units.
    static constexpr float DISPLAY_WIDTH = 440.0f;
    static constexpr float DISPLAY_HEIGHT = 330.0f;
    static constexpr float CHILD_ITEM_HEIGHT = 34.0f;

    static void Register();
};

}  // namespace dirudu
