/*
 * Gives a list cell its photo entity and fits the two to each other. The loaded texture's aspect
 * sets the cell's preferred height, and the laid-out cell size is then passed on to the entity.
 * The photo and the manager must be set before UpdateContent, which creates the entity from them.
 */
#include "apps/photos/gallery3d/PhotoListCellView.h"

#include <algorithm>

#include "apps/photos/gallery3d/PhotoEntity.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "apps/photos/gallery3d/PhotoListView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/layout/MasonryLayoutGroup.h"

namespace dirudu::gallery {

void PhotoListCellView::Awake() { m_LayoutElement = GetComponent<engine::LayoutElement>(); }

void PhotoListCellView::UpdateContent(const engine::Ref<PhotoCategoryListView>& list, const engine::Ref<PhotoListView>& photoList)
{
    photoCategoryListView = list;
    photoListView = photoList;
    // An entity is made once per cell; later calls just replace the two views.
    if (photoEntity || !photoEntityManager) return;
    engine::Ref<PhotoListCellView> self(this);
    photoEntity = photoEntityManager->AddEntity(photoInfo, transform(), self);
    if (!photoEntity) return;
    // Captures a reference that is tested first, so a load that ends after the cell is gone does
    // nothing.
    photoEntity->onLoadDelegate.Subscribe([self] {
        if (self) self->OnEntityTextureLoaded();
    });
}

void PhotoListCellView::OnEntityTextureLoaded()
{
    if (!photoEntity || !m_LayoutElement || !photoListView || !photoListView->LayoutGroup()) return;
    const auto [width, height] = photoEntity->TextureSize();
    // A photo that could not be loaded keeps the cell's height.
    if (width <= 0) return;
    const float cellWidth = photoListView->LayoutGroup()->CellWidth;
    // A 400 x 600 texture in a 300 wide cell gives 300 x 600 / 400 = 450.
    m_LayoutElement->SetPreferredHeight(std::max(cellWidth * static_cast<float>(height) / static_cast<float>(width), 0.0f));
}

void PhotoListCellView::OnLayoutChanged()
{
    if (!photoEntity) return;
    // A photo shown in front or on the wall keeps its own size.
    if (photoEntity->transform()->parent() != transform() || photoEntity->Context().IsDisplaying) return;
    engine::Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    photoEntity->SetSize(engine::Vector3(rect->rect().width, rect->rect().height, ENTITY_DEPTH));
}

void PhotoListCellView::GetPhotoEntities(std::vector<engine::Ref<PhotoEntity>>& entities) const
{
    // Searches the children and not the photoEntity field, so an entity that now hangs under
    // another parent is left out.
    if (engine::Ref<PhotoEntity> entity = GetComponentInChildren<PhotoEntity>()) entities.push_back(entity);
}

}  // namespace dirudu::gallery
