#pragma once

#include "engine/math/Vector3.h"
#include "home/frame/FrameViewMenu.h"
#include "home/icons/IconPageView.h"

namespace dirudu {

// The main scene's content: the home centre's object (the home centre with the device, laser-lost
// and tracking monitors, the main menu view with
// the icon page view that carries the status bar, and the settings listener's place; the parent
// of the windows and home panels), the hands' lasers and skeletons, and the main object,
// whose start builds the home. Also the two home-level panel templates the home module places.
// Registrations belong to the running host.
class MainScene {
public:
    static constexpr const char* HomeCenterObjectName = "HomeCenter";
    static constexpr const char* MainObjectName = "Main";
    static constexpr const char* IconPageViewName = "IconPageView";
    // Each hand's laser and skeleton for hand input.
    static constexpr const char* HandsObjectName = "Hands";
    // Under the main menu view, metres: 2.5 m ahead, a little below the eyes.
    static constexpr engine::Vector3 IconPageViewPosition{0.0f, -0.3f, 2.5f};
    // The status bar's anchor, under the icon page view: the bar with its toggles, bell and bundle
    // group stands 0.3 m behind the view's plane, the plane of the browser's ring, so that a window
    // there covers the bar with its lower edge rather than the bar drawing over the window. On the
    // same line of sight and scaled with the distance, the bar's 1.4 m look as they did at 2.5 m.
    // It then drops a little below that line, so that the bar, its toggles and its bell stand under
    // the labels of the wall's lowest row rather than over them, still well inside the field.
    static constexpr const char* StatusBarAnchorName = "HomeStatusBarAnchor";
    static constexpr float StatusBarBehind = 0.3f;
    static constexpr float StatusBarScale = (IconPageViewPosition.z + StatusBarBehind) / IconPageViewPosition.z;
    static constexpr float StatusBarDrop = 0.06f;
    static constexpr engine::Vector3 StatusBarAnchorPosition{
        0.0f, IconPageViewPosition.y * (StatusBarScale - 1.0f) - StatusBarDrop, StatusBarBehind};
    // On the status bar's anchor, metres before its scale.
    static constexpr engine::Vector3 BundleSaveGroupPosition{0.8f, 0.15f, 0.0f};
    // Under the icon page view: the page cylinder's centre, back at the wearer, at the height it
    // takes on the wall's anchor once the wall is up (the wall's centre stands a little under the
    // eyes), over the wall's upper row.
    static constexpr engine::Vector3 IconPagesCylinderPosition{
        0.0f, IconPageView::PAGES_ON_HOME_PANEL.y - FrameViewMenu::DownOffsetDistance - IconPageViewPosition.y,
        -IconPageViewPosition.z};
    // A page of the icon pages, metres on the cylinder: a little wider than the status bar below
    // it, room for two full groups and the links group. Groups past that go on the next page
    // rather than widening the row over the wall's frames beside it.
    static constexpr float IconPageWidth = 1.5f;
    // The message bell, on the status bar's anchor beyond the bar's right end, right of the
    // edit-mode toggles (0.72 to 0.80 m).
    static constexpr engine::Vector3 MessageBellPosition{0.87f, 0.0f, 0.0f};
    // The AR scan's frame, millimetres a side at scale 1, and how far behind it the scan camera
    // stands, metres.
    static constexpr float ScanFrameSize = 270.0f;
    static constexpr float ScanCameraBack = 0.3f;

    // Builds the content into the scene being loaded.
    static void Build();
    // "HomeSettings/HomeSettingsPanel" (a panel that follows the head) and "ScanView", the AR
    // scanner (the scan manager with its scan camera, frame and scan line).
    static void RegisterTemplates();
};

}  // namespace dirudu
