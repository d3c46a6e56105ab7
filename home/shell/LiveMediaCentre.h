#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// What the live-television module calls of the media centre, which ranks above the home shell.
// The media library registers its implementation at start-up; until then each call is logged and
// ignored. Main thread.
class LiveMediaCentre {
public:
    virtual ~LiveMediaCentre() = default;

    // Registers the live-channel proxy on the live facade.
    virtual void RegisterLiveInfoProxy() = 0;
    virtual bool HasMainView() const = 0;
    // Creates the media root and the programme main view and hides the view at once.
    virtual void CreateHiddenMainView() = 0;
    // Opens a video-on-demand window for the item in the JSON text; false when it holds no item.
    virtual bool OpenVodWindow(const std::string& dataItem) = 0;
    // Opens the live-programme main view.
    virtual void CreateLiveProgramMainView() = 0;
    // Closes every media-centre view.
    virtual void DeleteAllView() = 0;
    // Whether the media root (the parent offset object) exists.
    virtual bool HasParentOffsetObject() const = 0;
    // Destroys the media root (the parent offset object).
    virtual void DestroyParentOffsetObject() = 0;
    // The window object the media views attach to.
    virtual void SetOffsetObject(const engine::Ref<engine::SceneObject>& offset) = 0;

    static void Register(std::shared_ptr<LiveMediaCentre> centre);
    // The registered implementation; none (logged) before one is registered.
    static LiveMediaCentre* Current();
};

}  // namespace dirudu
