#pragma once

namespace dirudu {

// The view template "PhonePanelCanvas": the engine-drawn phone screen's canvas (1080 × 1920
// reference, matched by its CanvasAdaption) with the touch area, the home panel's buttons, the
// tracking-mode list, the brightness slider, the tip panel, the mask, the dialog container and
// the logo that hides the developer entry, wired to its HomeVirtualController. The displayer's
// scene gives the canvas its camera.
class PhonePanelTemplate {
public:
    static constexpr const char* Path = "PhonePanelCanvas";
    static void Register();
};

}  // namespace dirudu
