#pragma once

namespace dirudu {

// The view templates of the recommendation frames, "HomeFrame/HomeFrame_Recommend_{w}x{h}" for
// each block size of the layouts: the plain system panel with a FrameViewRecommend, a display
// of vertically paged links over its face (a masked page view driven from the touch pad while its
// focus trigger has the laser) and a root for the frame's 3D model standing out in front; and the
// page template that each link fills (LINK_PAGE).
class RecommendFrameTemplates {
public:
    static constexpr const char* PAGE = "HomeFrame/HomeFrame_RecommendPage";
    static constexpr const char* LINK_PAGE = "HomeFrame/HomeFrame_RecommendLinkItem";
    // Canvas pixels to metres.
    static constexpr float CANVAS_SCALE = 0.001f;
    static void Register();
};

}  // namespace dirudu
