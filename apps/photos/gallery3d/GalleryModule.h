#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/modules/Module.h"

namespace dirudu {
class MovableWidget;
}

namespace dirudu::gallery {

// The 3D gallery: loaded by the gallery window with the window as its one parameter, it hangs the
// "GalleryView" under the window's "Offset", reads the phone's albums once and then registers the
// gallery's proxy and mediators in its facade. Unloading removes the facade and the thumbnail
// atlases.
class GalleryModule : public Module {
public:
    static constexpr const char* ModuleName = "GalleryModule";
    static constexpr const char* NAME = ModuleName;
    static constexpr const char* EVENT_ON_CLICK = "EVENT_ON_CLICK";
    static constexpr const char* EVENT_ON_LAYER_CHANGED = "OnLayerChanged";
    static constexpr const char* EVENT_ON_PHOTO_CATEGORY_CHANGED = "event_on_photo_category_changed";
    static constexpr const char* EVENT_REFRESH_PHOTOS = "EVENT_REFRESH_PHOTOS";

    const engine::Ref<MovableWidget>& Widget() const { return m_Widget; }
    const engine::Ref<engine::SceneObject>& galleryViewObject() const { return m_GalleryViewObject; }

protected:
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override;
    void OnLoad() override {}
    void OnUnload() override;

private:
    engine::Ref<MovableWidget> m_Widget;
    engine::Ref<engine::SceneObject> m_GalleryViewObject;
};

}  // namespace dirudu::gallery
