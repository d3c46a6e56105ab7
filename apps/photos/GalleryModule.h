#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

class MovableWidget;

// The 3D gallery's photo wall (template "GalleryView"): the phone's photos, newest first.
class GalleryView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "GalleryView";

    // Reads the phone's photos again.
    void ReloadPhotos();
    const std::vector<std::string>& Photos() const { return m_Photos; }
    int Reloads() const { return m_Reloads; }

private:
    std::vector<std::string> m_Photos;
    int m_Reloads = 0;
};

// The 3D gallery: loaded by the gallery window with the window as its one parameter, it hangs its
// wall under the window's "Offset"; "EVENT_REFRESH_PHOTOS" on its facade reloads the photos.
class GalleryModule : public Module {
public:
    static constexpr const char* NAME = "GalleryModule";
    static constexpr const char* EVENT_REFRESH_PHOTOS = "EVENT_REFRESH_PHOTOS";

    const engine::Ref<GalleryView>& View() const { return m_View; }

protected:
    void Load(const ModuleParameters& parameters) override;
    void OnLoad() override;
    void OnUnload() override;

private:
    engine::Ref<MovableWidget> m_Widget;
    engine::Ref<GalleryView> m_View;
};

}  // namespace dirudu
