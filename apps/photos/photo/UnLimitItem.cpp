/*
 * Fills one row with photo cells and takes them back for reuse. Cal draws cells from the row's own
 * pool, sizes and binds them and records them in objs; ResetItem hides the row and returns those
 * cells, while ClearObj destroys them. Cal appends to objs without emptying it, so a filled row
 * needs ResetItem or ClearObj before the next Cal.
 */
#include "apps/photos/photo/UnLimitItem.h"

#include "apps/photos/photo/PhotoThumbnailListCellView.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "home/frame/photos/PhotoInfo.h"

namespace dirudu::photo {

// The pool's factory captures this, so the row must stay at its address. It reads m_Trs when it
// runs; m_Trs is declared after itemPool and isn't built yet while the pool is.
UnLimitItem::UnLimitItem(engine::Ref<engine::SceneObject> row, std::string cellTemplate)
    : Item(std::move(cellTemplate)),
      itemPool([this] { return engine::Templates::Instantiate(Item, m_Trs); }, nullptr, CELL_POOL_CAPACITY, 0),
      m_RectTrs(row ? row->GetComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>()),
      m_Trs(row ? row->transform() : engine::Ref<engine::Transform>()) {}

void UnLimitItem::SetViewState(bool isShow) {
    if (m_Trs) m_Trs->sceneObject()->SetActive(isShow);
}

void UnLimitItem::ResetItem() {
    SetViewState(false);
    for (const engine::Ref<PhotoThumbnailListCellView>& cell : objs) {
        if (!cell) continue;
        cell->OnBecomeInvisible();
        cell->sceneObject()->SetActive(false);
        itemPool.PutObject(cell->sceneObject());
    }
    objs.clear();
}

void UnLimitItem::SetRectTrans(float height) {
    if (m_RectTrs) m_RectTrs->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void UnLimitItem::Cal(PhotoThumbnailListView& view, int bucketId, const engine::Ref<engine::Transform>& trans,
                      const std::vector<std::shared_ptr<PhotoInfo>>& datas, float scale) {
    SetViewState(true);
    float height = 0.0f;
    for (const std::shared_ptr<PhotoInfo>& photo : datas) {
        if (!photo) continue;
        engine::Ref<engine::SceneObject> object = itemPool.GetObject();
        if (!object) object = engine::Templates::Instantiate(Item, m_Trs);
        if (!object) continue;
        engine::Ref<PhotoThumbnailListCellView> cell = object->GetComponent<PhotoThumbnailListCellView>();
        if (!cell) continue;
        object->SetActive(true);
        // A reused cell keeps its old place among the siblings; moving it to the end puts the
        // cells in the photos' order.
        object->transform()->SetAsLastSibling();
        // Rate 0.5, 400 x 300 and scale 0.8 give a 160 x 120 cell; its picture below becomes 150 /
        // 120 * 160 = 200 wide.
        const float width = photo->Rate * static_cast<float>(photo->Width()) * scale;
        height = photo->Rate * static_cast<float>(photo->Height()) * scale;
        if (cell->m_RectTrans) cell->m_RectTrans->SetSizeDelta({width, height});
        cell->SetView(engine::Ref<PhotoThumbnailListView>(&view));
        cell->InitImageInfo(bucketId, trans, photo);
        // The picture keeps the row's height of 150 at the photo's aspect.
        cell->SetRectTransformSize(height > 0.0f ? 150.0f / height * width : width, 150.0f);
        objs.push_back(cell);
    }
    // The last placed photo sets the row's height, so the photos of a row are expected to share
    // one.
    if (height > 0.0f) SetRectTrans(height);
}

void UnLimitItem::ClearObj() {
    for (const engine::Ref<PhotoThumbnailListCellView>& cell : objs)
        if (cell) engine::Object::Destroy(cell->sceneObject());
    objs.clear();
}

}  // namespace dirudu::photo
