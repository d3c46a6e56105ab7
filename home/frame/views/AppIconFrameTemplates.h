#pragma once

namespace dirudu {

// The application frame's template "HomeFrame/HomeFrame_WrapAppInfo" (a FrameViewAppIcon over a
// block of one slot: the icon with its layered hover motion, label, phone mark, close button,
// not-supported tip and preview anchor) and the hover preview's video template
// "Icons/Preview/app_icon_video_preview". Main thread.
class AppIconFrameTemplates {
public:
    static constexpr const char* VIDEO_PREVIEW_PATH = "Icons/Preview/app_icon_video_preview";
    // Edge of the icon's picture and the flat icon's scale over its small quad.
    static constexpr float ICON_SIZE = 0.12f;
    static constexpr float COMMON_ICON_QUAD = 0.005f;
    static constexpr float COMMON_ICON_SCALE = ICON_SIZE / COMMON_ICON_QUAD;

    static void Register();
};

}  // namespace dirudu
