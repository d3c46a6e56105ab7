#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/frame/photos/PhotoInfo.h"

namespace dirudu {
class ARInteractiveItem;
}

namespace dirudu::photo {

// One tab button of the photo window's main view (Location, Album, People) over its template
// object: the button "GalleryMainItem", the text "ItemText" and the selection mark "SelectedBg",
// read from the object's reference collector.
class GalleryMainItem {
public:
    explicit GalleryMainItem(const engine::Ref<engine::SceneObject>& go);
    ~GalleryMainItem();
    GalleryMainItem(const GalleryMainItem&) = delete;
    GalleryMainItem& operator=(const GalleryMainItem&) = delete;

    void Init(const engine::Ref<engine::SceneObject>& go);
    void SetOnClick(std::function<void(PhotoGalleryType)> action, PhotoGalleryType type);
    // Shows the selection mark exactly when the type is the tab's own.
    void SetSelected(PhotoGalleryType type);
    void OnClick();
    void SetText(const std::string& text);
    // Destroys the tab's object.
    void ClearObj();

    PhotoGalleryType Type() const { return m_Type; }
    bool IsSelected() const;
    const engine::Ref<ARInteractiveItem>& Button() const { return m_GalleryMainItem; }

private:
    engine::Ref<ARInteractiveItem> m_GalleryMainItem;
    engine::Ref<engine::Text> m_ItemText;
    engine::Ref<engine::SceneObject> m_SelectedBg;
    std::function<void(PhotoGalleryType)> m_Action;
    PhotoGalleryType m_Type = PhotoGalleryType::PGT_Album;
    engine::Ref<engine::SceneObject> m_Obj;
    engine::EventToken m_ClickToken = 0;
};

}  // namespace dirudu::photo
