/*
 * Keeps the cells of one album in step with the photos its data source reports. An update asks the
 * source for the group, and the callback removes stale cells, then works out which photos are new
 * and adds a cell for each. Photos are matched by their Data string, so a cell that stays keeps
 * its object and its entity. Layout changes and entity queries are passed on to the cells held in
 * the shared cell list.
 */
#include "apps/photos/gallery3d/PhotoListView.h"

#include <algorithm>
#include <set>

#include "apps/photos/gallery3d/PhotoCategoryListView.h"
#include "apps/photos/gallery3d/PhotoListCellView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/layout/MasonryLayoutGroup.h"

namespace dirudu::gallery {

void PhotoListView::Awake()
{
    // Without a layout group on the same object the list still fills, but its cells hear of no
    // layout changes through this delegate.
    m_LayoutGroup = GetComponent<MasonryLayoutGroup>();
    if (!m_LayoutGroup) return;
    engine::Ref<PhotoListView> self(this);
    m_LayoutGroup->onLayoutChangedDelegate.push_back([self] {
        if (self) self->OnLayoutChanged();
    });
}

void PhotoListView::UpdateContent(const engine::Ref<PhotoCategoryListView>& list)
{
    // Stored before the request, because AddCell hands this list to the new cells and the callback
    // may run at once.
    photoCategoryListView = list;
    if (!dataSourceDelegate) return;
    engine::Ref<PhotoListView> self(this);
    dataSourceDelegate([self](const PhotoGroupInfo& group) {
        // The answer may come after the request has returned, so the view is checked again before
        // its cells are touched.
        if (!self) return;
        std::set<std::string> present;
        for (const PhotoInfo& photo : group.photos) present.insert(photo.Data);
        // A refresh that no longer finds a photo takes its cell away, so deleted photos go.
        std::erase_if(self->m_Cells, [&](const engine::Ref<PhotoListCellView>& cell) {
            // Empty references go first; the search for shown photos below reads each cell without
            // a check and relies on this.
            if (!cell) return true;
            if (present.count(cell->photoInfo.Data)) return false;
            // Erasing the reference alone would leave the cell's object in the scene.
            engine::Object::Destroy(cell->sceneObject());
            return true;
        });
        // New photos are collected before any cell is made, and their cells go to the end whatever
        // their place in the group. With cells A and B and a group of C, B, C, A is destroyed, B
        // stays, and C is queued once, which leaves B, C.
        std::vector<PhotoInfo> added;
        for (const PhotoInfo& photo : group.photos) {
            const bool shown = std::any_of(self->m_Cells.begin(), self->m_Cells.end(), [&](const engine::Ref<PhotoListCellView>& cell) {
                return cell->photoInfo.Data == photo.Data;
            });
            // Catches a photo listed twice in one group, which has no cell yet and so passes the
            // test above.
            const bool queued = std::any_of(added.begin(), added.end(), [&](const PhotoInfo& a) { return a.Data == photo.Data; });
            if (!shown && !queued) added.push_back(photo);
        }
        for (const PhotoInfo& photo : added) self->AddCell(photo);
    });
}

engine::Ref<PhotoListCellView> PhotoListView::AddCell(const PhotoInfo& photoInfo)
{
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(cellBase, transform());
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<PhotoListCellView> cell = object->GetComponent<PhotoListCellView>();
    // A template without the cell component is of no use here, so its fresh copy is destroyed
    // rather than left in the album.
    if (!cell) {
        engine::Object::Destroy(object);
        return nullptr;
    }
    // Set before UpdateContent, so the photo is known when the cell makes its entity, and before
    // the cell joins the list, where it is matched by this Data.
    cell->photoInfo = photoInfo;
    // The cells share the gallery's one entity manager.
    if (!cell->photoEntityManager && photoCategoryListView) cell->photoEntityManager = photoCategoryListView->photoEntityManager;
    cell->UpdateContent(photoCategoryListView, engine::Ref<PhotoListView>(this));
    m_Cells.push_back(cell);
    return cell;
}

void PhotoListView::OnLayoutChanged()
{
    for (const engine::Ref<PhotoListCellView>& cell : m_Cells)
        if (cell) cell->OnLayoutChanged();
}

void PhotoListView::GetPhotoEntities(std::vector<engine::Ref<PhotoEntity>>& entities) const
{
    for (const engine::Ref<PhotoListCellView>& cell : m_Cells)
        if (cell) cell->GetPhotoEntities(entities);
}

// Searches the cells in order and gives null when none has the id.
engine::Ref<PhotoListCellView> PhotoListView::GetPhotoListCellViewByInstanceId(int instanceId) const
{
    for (const engine::Ref<PhotoListCellView>& cell : m_Cells)
        if (cell && cell->GetInstanceID() == instanceId) return cell;
    return nullptr;
}

}  // namespace dirudu::gallery
