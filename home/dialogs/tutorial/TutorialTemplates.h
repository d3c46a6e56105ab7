#pragma once

namespace dirudu {

// The focus frame "FocuseItem" and the guide templates the tutorial's node file names, under
// "Prefabs/Public/" and "Prefabs/VD/". They belong to the running host.
class TutorialTemplates {
public:
    // The bubble page, in each edition's folder.
    static constexpr const char* BubblePageName = "ClickButtonGuidePage";
    // The field-of-view page, in each edition's folder.
    static constexpr const char* FieldOfViewPageName = "FOVGuidePage";
    // The group page of the window lesson, in each edition's folder.
    static constexpr const char* GroupPageName = "TutorialGroupPageOne";

    static void Register();
};

}  // namespace dirudu
