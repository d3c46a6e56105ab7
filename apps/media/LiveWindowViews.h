#pragma once

#include "apps/media/VodInfoItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace dirudu {

// The live-programme main view of the media centre.
class LiveProgramMainView : public engine::Behaviour {
public:
    static constexpr float DISTANCE = 2.5f;

    // Shown 2.5 m along the parent's forward with the parent's rotation, or hidden.
    void SetObjState(bool isShow, const engine::Ref<engine::Transform>& parent);
};

// A video-on-demand window showing one film.
class VodWindowView : public engine::Behaviour {
public:
    VodInfoItem m_VodInfoItem;
};

// The media centre's windows under one root (the parent offset object). Main thread.
class LiveWindowViewManager {
public:
    static constexpr const char* ROOT_NAME = "LiveWindowRoot";
    static constexpr const char* EVENT_TV_OPEN = "vezaruvuzer_tv_open";
    // The engine's frame rate while the media centre is open.
    static constexpr int TARGET_FPS = 60;

    // The window object the media views attach to.
    static engine::Ref<engine::SceneObject>& OffSetObj();
    // The media root, made on demand.
    static engine::Ref<engine::SceneObject> ParentOffSetObj();
    static engine::Ref<engine::SceneObject> CreatLiveWindowRoot();
    // The media root and the programme main view.
    static void CreateMainView();
    // The main view, shown before the head, with the TV duration analytics started; the
    // controller's tracking, take-back and calibration buttons go off and the frame rate goes up.
    static void CreateLiveProgramMainView();
    // Closes every media window and gives back the frame rate from before, at least 30.
    static void DeleteAllView();
    // Saves the engine's frame rate and sets the media rate / restores the saved one, at least 30.
    static void SetLiveMediaFPS();
    static void ResetSystemFPS();
    static void DestroyParentOffSetObj();
};

// The video-on-demand windows.
class VodViewManager {
public:
    static engine::Ref<LiveProgramMainView>& LiveMainView();
    static engine::Ref<VodWindowView>& VodView();
    // Closes the open film window, if any, and opens one for the item 5 m before the head.
    static void CreateVodWindowView(const VodInfoItem& item);
};

}  // namespace dirudu
