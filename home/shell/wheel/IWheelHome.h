#pragma once

namespace dirudu {

// What the quick-action wheel needs of the home centre and the window manager. The home side
// implements it and app/dirudu registers it with WheelHome. Main thread.
class IWheelHome {
public:
    virtual ~IWheelHome() = default;

    // Head tracking to 6DoF (0), 3DoF (1) or 0DoF (2), with the switch tip when showTip.
    virtual void ChangeSlamMode(int mode, bool showTip) = 0;
    // Gathers every open window in front of the user, animated unless immediate.
    virtual void CollectAllWidgets(bool immediate) = 0;
    virtual void CloseAllWidgets() = 0;
    // An icon or window is being dragged; an icon is pressed; the icon edit mode is on.
    virtual bool IsAnythingDragged() = 0;
    virtual bool IsPressingIcon() = 0;
    virtual bool IsEditorMode() = 0;
};

}  // namespace dirudu
