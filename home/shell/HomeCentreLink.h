#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/shell/HomeSlamMode.h"

namespace dirudu {

// The main scene's home centre as the libraries below the main scene reach it. The home centre
// ranks above them: the main scene's library registers the implementation when its home centre
// wakes, and it reaches the home centre of the loaded scenes at each call. Before that, and while
// the scenes hold no active home centre, the calls find none: they answer null or false and do
// nothing. Main thread.
class HomeCentreLink {
public:
    virtual ~HomeCentreLink() = default;

    // The home centre's object, the parent of the windows.
    virtual engine::Ref<engine::Transform> Transform() = 0;
    // The home panel's object (the home centre's, or else the frame module's).
    virtual engine::Ref<engine::Transform> FrameMenuTransform() = 0;
    virtual bool ChangeSlamMode(HomeSlamMode mode, bool showTip) = 0;
    virtual void ShowMainMenu() = 0;
    virtual void HideMainMenu() = 0;
    virtual void SetIgnoreMenuCommand(bool ignore) = 0;

    // Replaces the implementation; none brings back the one that finds no home centre.
    static void Register(std::shared_ptr<HomeCentreLink> link);
    static HomeCentreLink& Get();
};

}  // namespace dirudu
