#pragma once

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu::gallery {

class PhotoCategoryListView;
class PhotoEntity;
class PhotoEntityManager;
class PhotoListView;

// One photo's cell in an album's masonry: it carries the photo's entity and takes the height of
// the photo's aspect once the thumbnail is in.
class PhotoListCellView : public engine::Behaviour {
public:
    static constexpr float ENTITY_DEPTH = 100.0f;

    engine::Ref<PhotoEntityManager> photoEntityManager;
    PhotoInfo photoInfo;
    engine::Ref<PhotoEntity> photoEntity;
    engine::Ref<PhotoCategoryListView> photoCategoryListView;
    engine::Ref<PhotoListView> photoListView;

    // Makes the cell's entity on first use.
    void UpdateContent(const engine::Ref<PhotoCategoryListView>& list, const engine::Ref<PhotoListView>& photoList);
    void OnEntityTextureLoaded();
    // The entity takes the cell's size.
    void OnLayoutChanged();
    // Adds the first entity under this cell.
    void GetPhotoEntities(std::vector<engine::Ref<PhotoEntity>>& entities) const;

    void Awake() override;

private:
    engine::Ref<engine::LayoutElement> m_LayoutElement;
};

}  // namespace dirudu::gallery
