#pragma once

namespace dirudu {

// The focus frame "FocuseItem" and the guide templates the tutorial's node file names, under
// "Prefabs/Public/" and "Prefabs/VD/". Until the guides are built each is a small panel on a
// world-space canvas. They belong to the running host.
class TutorialTemplates {
public:
    // Guides still shown as small named panels.
    static constexpr const char* GuideNames[] = {"MoveTouchPadGuide"};

    // The bubble page, in each edition's folder.
    static constexpr const char* BubblePageName = "ClickButtonGuidePage";
    // The field-of-view page, in each edition's folder.
    static constexpr const char* FieldOfViewPageName = "FOVGuidePage";

    static void Register();
};

}  // namespace dirudu
