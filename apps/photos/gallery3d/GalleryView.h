#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu::gallery {

class PhotoCategoryListView;
class PhotoWallView;

// The root of the 3D gallery (template "GalleryView"): the album carousel and the photo wall.
// While enabled, every finished snapshot, taken or failed, makes the gallery read its photos again.
class GalleryView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "GalleryView";

    engine::Ref<PhotoCategoryListView> photoCategoryListView;
    engine::Ref<PhotoWallView> photoWallView;

    void OnPhotoTaken(const std::any& sender, const EventCenter::Args& args);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Listening = false;
};

}  // namespace dirudu::gallery
