#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "home/shell/features/photo/PhotoViewParts.h"

namespace engine {
class Transform;
}

namespace dirudu {

class ARInteractiveItem;

// One album's grid of thumbnails (template "Photo/PhotoThumbnailListView"): a pointable body
// that is carried like a window, an item per photo and a bar whose close button closes it.
class PhotoThumbnailListView : public PhotoThumbnailListViewBase {
public:
    static constexpr const char* TEMPLATE = "Photo/PhotoThumbnailListView";
    static constexpr int COLUMNS = 4;

    engine::Ref<ARInteractiveItem> m_InterItem;

    // A new grid at the anchor's place, hung under the parent.
    static engine::Ref<PhotoThumbnailListView> Create(const engine::Ref<engine::Transform>& anchor,
                                                      const engine::Ref<engine::Transform>& parent);

    void SetPos(const engine::Ref<engine::Transform>& parent, const engine::Vector3& position) override;
    void OnTriggerAutoSelect() override;
    void SetViewState(bool isShow) override;
    void UpdateContent(const AlbumInfo& info) override;
    void SetCloseAction(std::function<void()> action) override { m_CloseAction = std::move(action); }
    int BucketId() const override { return m_Album.bucketId; }

    const AlbumInfo& Album() const { return m_Album; }
    int ThumbnailCount() const;
    // The bar's close: the grid's close action.
    void Close();

private:
    AlbumInfo m_Album;
    engine::Ref<engine::Transform> m_Grid;
    std::function<void()> m_CloseAction;
};

}  // namespace dirudu
