#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {
class MasonryLayoutGroup;
}

namespace dirudu::gallery {

class PhotoCategoryListView;
class PhotoEntity;
class PhotoListCellView;

// The photos of one album as a masonry of cells, one per photo path; the 3D gallery's own list,
// apart from the photo window's of the same name.
class PhotoListView : public engine::Behaviour {
public:
    using GroupCallback = std::function<void(const PhotoGroupInfo& group)>;
    using DataSourceDelegate = std::function<void(const GroupCallback& callback)>;

    DataSourceDelegate dataSourceDelegate;
    // The template each photo cell is made from.
    std::string cellBase;
    engine::Ref<PhotoCategoryListView> photoCategoryListView;

    int Count() const { return static_cast<int>(m_Cells.size()); }
    const engine::Ref<MasonryLayoutGroup>& LayoutGroup() const { return m_LayoutGroup; }
    const std::vector<engine::Ref<PhotoListCellView>>& Cells() const { return m_Cells; }

    // Adds a cell for every photo of the album not shown yet and drops the cells of photos the
    // album no longer holds.
    void UpdateContent(const engine::Ref<PhotoCategoryListView>& list);
    engine::Ref<PhotoListCellView> AddCell(const PhotoInfo& photoInfo);
    void OnLayoutChanged();
    void GetPhotoEntities(std::vector<engine::Ref<PhotoEntity>>& entities) const;
    engine::Ref<PhotoListCellView> GetPhotoListCellViewByInstanceId(int instanceId) const;

    void Awake() override;

private:
    engine::Ref<MasonryLayoutGroup> m_LayoutGroup;
    std::vector<engine::Ref<PhotoListCellView>> m_Cells;
};

}  // namespace dirudu::gallery
