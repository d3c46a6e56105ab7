#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/photos/photo/LoopScrollView.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/views/state/Pool.h"

namespace dirudu::photo {

class PhotoInfo;
class PhotoThumbnailListCellView;
class PhotoThumbnailListView;

// One row of the album window's fixed-row mode: its thumbnail cells, pooled per row.
class UnLimitItem : public LoopScrollItem {
public:
    static constexpr int CELL_POOL_CAPACITY = 6;

    UnLimitItem(engine::Ref<engine::SceneObject> row, std::string cellTemplate);

    std::string Item;
    std::vector<engine::Ref<PhotoThumbnailListCellView>> objs;
    Pool<engine::Ref<engine::SceneObject>> itemPool;
    engine::Ref<engine::RectTransform> m_RectTrs;
    engine::Ref<engine::Transform> m_Trs;

    engine::Ref<engine::Transform> transform() const override { return m_Trs; }
    void SetViewState(bool isShow);
    // Hides the row and puts its cells back into the row's pool with their placeholder.
    void ResetItem();
    void SetRectTrans(float height);
    // Fills the row with the photos, each rate x width x scale wide.
    void Cal(PhotoThumbnailListView& view, int bucketId, const engine::Ref<engine::Transform>& trans,
             const std::vector<std::shared_ptr<PhotoInfo>>& datas, float scale);
    // Destroys the cells.
    void ClearObj();
};

}  // namespace dirudu::photo
