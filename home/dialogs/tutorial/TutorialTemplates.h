#pragma once

namespace dirudu {

// The focus frame "FocuseItem" and the guide templates the tutorial's node file names, under
// "Prefabs/Public/" and "Prefabs/VD/". Until the guides are built each is a small panel on a
// world-space canvas. They belong to the running host.
class TutorialTemplates {
public:
    static constexpr const char* GuideNames[] = {"ControllerGuide", "ControllerResetGuide", "MoveTouchPadGuide",
                                                 "ClickHomeOperateGuide"};

    static void Register();
};

}  // namespace dirudu
