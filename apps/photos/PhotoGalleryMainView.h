#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "home/shell/features/photo/PhotoInfo.h"
#include "home/shell/features/photo/PhotoViewParts.h"

namespace engine {
class Transform;
}

namespace dirudu {

namespace photo {
class PhotoInfoProxy;
}

class MovableWidget;

// The photo window's album view (template "Photo/PhotoGalleryMainView"): one pointable item per
// album, whose click hands the album to the window.
class PhotoGalleryMainView : public PhotoGalleryMainViewBase {
public:
    static constexpr const char* TEMPLATE = "Photo/PhotoGalleryMainView";
    static constexpr float SCALE = 1.4f;
    static constexpr const char* SELECTED_NAME = "SelectedBg";
    static constexpr int ALBUM_SLOTS = 6;
    static constexpr int SINGLE_PHOTO_SLOTS = 18;

    // Instantiated under the parent at 1.4 times its size; its bar becomes the window's bar.
    static engine::Ref<PhotoGalleryMainView> Create(const engine::Ref<MovableWidget>& widget,
                                                    const engine::Ref<engine::Transform>& parent);

    void UpdateContent(AlbumClick onAlbumClick, const std::vector<AlbumInfo>& albums) override;
    void OnSelectedByPickUp() override { m_IsCarried = true; }
    void OnDeselectedByDrop() override { m_IsCarried = false; }
    void SetClearAllAction(Action action) override { m_ClearAll = std::move(action); }
    void SetCloseAllAction(Action action) override { m_CloseAll = std::move(action); }
    void RefreshAlbumView() override;

    // A tab's click: Album shows the folder albums, Location the city albums once the grouping
    // completes, People nothing.
    void OnClickMainItem(photo::PhotoGalleryType type);
    void OnClick(const AlbumClick& action, photo::PhotoGalleryType type);
    void QueryAddressImagesList(const std::vector<AlbumInfo>& group);
    void SetPhotoGallerySelectedState(photo::PhotoGalleryType type);
    // The marked tab, none before the first list.
    std::optional<photo::PhotoGalleryType> SelectedTab() const { return m_Selected; }

    const std::vector<AlbumInfo>& Albums() const { return m_Albums; }
    bool IsCarried() const { return m_IsCarried; }
    // What a click on the album at the index does: the window's album action.
    void ClickAlbum(std::size_t index);
    void ClearAll();
    void CloseAll();

private:
    // Hooks the tabs and hands the slots to the window registry.
    void InitGo();
    static std::shared_ptr<photo::PhotoInfoProxy> AlbumModel();
    void ShowAlbums(const std::vector<AlbumInfo>& albums);

    AlbumClick m_OnAlbumClick;
    std::vector<AlbumInfo> m_Albums;
    std::vector<engine::Ref<engine::Transform>> m_Items;
    Action m_ClearAll, m_CloseAll;
    bool m_IsCarried = false;
    std::optional<photo::PhotoGalleryType> m_Selected;
    engine::Ref<engine::Transform> m_AlbumViewRoot;
};

}  // namespace dirudu
