#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

enum class LayoutType { LayOut = 0, TheaterMode = 1, ExitTheaterMode = 2 };

// The tabs of the main view; Max is no tab.
enum class ClickTVType { WathchNow = 0, LiveTV = 1, TVShow = 2, Movies = 3, Youtube = 4, Max = 5 };

// Where a live window was opened from.
enum class CreateLivingWindow { MainView = 0, ProgramView = 1 };

// The contract of every media window.
class ILiveWindowView {
public:
    virtual ~ILiveWindowView() = default;
    // Places the window on a layout slot.
    virtual void SetPosAndSize(const engine::Ref<engine::Transform>& trans, int index, LayoutType layout, bool isRot,
                               int count, bool isExitTheather) = 0;
    // Releases the window from its slot back to the window root.
    virtual void SetUnParent() = 0;
    virtual void CloseUI() = 0;
    virtual engine::Ref<engine::Transform> GetTrans() = 0;
    // The window has just been put into a layout.
    virtual void CollectHandle() = 0;
    // The back button (isBlack) and the close button; live windows also enable their smart-layout
    // button exactly with the close button.
    virtual void SetBtnState(bool isBlack, bool isClose) = 0;
    // The button that enters theatre mode (true) or the one that leaves it (false).
    virtual void SetTheatherBtnState(bool isTheather) = 0;
};

}  // namespace dirudu
