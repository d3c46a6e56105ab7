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

    // The window object the media views attach to.
    static engine::Ref<engine::SceneObject>& OffSetObj();
    // The media root, made on demand.
    static engine::Ref<engine::SceneObject> ParentOffSetObj();
    static engine::Ref<engine::SceneObject> CreatLiveWindowRoot();
    // The media root and the programme main view.
    static void CreateMainView();
    // The main view, shown before the head, with the TV duration analytics started.
    static void CreateLiveProgramMainView();
    // Closes every media window.
    static void DeleteAllView();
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
