#pragma once

#include <map>
#include <string>
#include <vector>

#include "apps/media/windows/ILiveWindowView.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class CollectView;
class LiveProgramMainView;
class LivingWindow;

// The media centre's spine: the media root and its window root, the main view, the registry of
// open live windows and the frame rate while the centre is open. Main thread.
class LiveWindowViewManager {
public:
    static constexpr const char* RootTemplate = "Prefab/MediaPlayRoot";
    static constexpr const char* EVENT_TV_OPEN = "vezaruvuzer_tv_open";
    static constexpr int WindowCountMax = 5;
    static constexpr int m_TargetFPS = 60;
    // The lowest rate given back when the centre closes.
    static constexpr int LowestSystemFPS = 30;
    // How far before the origin, along a window's forward, its back button brings the main view.
    static constexpr float MainViewDistance = 2.5f;

    // The media root (an instance of "Prefab/MediaPlayRoot") and the window root under it.
    static engine::Ref<engine::SceneObject>& ParentOffSetObj();
    static engine::Ref<engine::SceneObject>& OffSetObj();
    static engine::Ref<LiveProgramMainView>& LiveMainView();

    // Opens the centre: the three controller buttons off, 60 fps, the root and the main view.
    static void CreateLiveProgramMainView();
    // The root if needed, turned to the head's heading, its exit component and the main view.
    static void CreateMainView();
    // Creates the media root and looks up the window root, each only when missing.
    static void CreatLiveWindowRoot();
    static void SetRootPosAndRot();
    static void SetLiveMediaFPS();
    static void ResetSystemFPS();

    static void AddWindowView(ILiveWindowView* viewBase);
    static void DeleteWindowView(ILiveWindowView* viewBase);
    // Closes every registered window and gives back the frame rate.
    static void DeleteAllView();
    // A window's back button: everything closes and the main view comes back in its direction.
    static void DeleteAllViewByBarUIBlackBtn(const engine::Ref<engine::Transform>& parent);
    static int GetWindowViewCount() { return static_cast<int>(m_WindowViewList.size()); }
    static bool IsCanCreateView() { return GetWindowViewCount() < WindowCountMax; }
    static void SetLivingWindowTheatherMode(ILiveWindowView* window);
    static void SetLivingWindowSort(ILiveWindowView* window);

    // Channel windows, for the sound: at most one of them has it.
    static void AddLivingWindow(const engine::Ref<LivingWindow>& window);
    static void SetLivingWindowMuteVolume();
    static void SetLivingWindowVolume(const engine::Ref<LivingWindow>& window);
    static bool IsLivingWindow(const std::string& name);
    // The layout view of the type, shown and placed before the wearer; the others hidden.
    static engine::Ref<CollectView> GetCollectView(LayoutType type);

    // The programme on now on the channel, by full date and time; empty when none.
    static std::string GetLivingProgramName(const std::string& tvName);
    static bool IsLiving(const std::string& startTimeStr, const std::string& stopTimeStr);
    static bool IsLessNowTime(const std::string& timeStr);

    // Destroys the media root with everything under it and forgets the main view.
    static void DestroyParentOffSetObj();
    // The controller buttons the open centre switches off, on again.
    static void EnableControllerButtons();

    static inline std::vector<ILiveWindowView*> m_WindowViewList;
    static inline std::vector<engine::Ref<LivingWindow>> m_LivingWindowList;
    static inline std::map<LayoutType, engine::Ref<CollectView>> CollectViewDic;
    static inline int m_SystemFPS = 0;

private:
    static void UpdateBtnStates();
};

}  // namespace dirudu
