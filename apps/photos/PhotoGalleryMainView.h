#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "home/frame/photos/PhotoInfo.h"
#include "home/shell/features/photo/PhotoViewParts.h"

namespace dirudu {

namespace photo {
class GalleryMainItem;
class PhotoAlbumView;
class PhotoInfoProxy;
}  // namespace photo

class ARInteractiveItem;
class MovableWidget;
class PhotoViewWidgetBarUI;

// The photo window's main view (template "Photo/PhotoGalleryMainView"): the Location, Album and
// People tabs over the album strip, the clear and collect buttons, the window's bar and the slots
// the open photo windows gather on. The tabs fill the strip from the album model.
class PhotoGalleryMainView : public PhotoGalleryMainViewBase {
public:
    static constexpr const char* TEMPLATE = "Photo/PhotoGalleryMainView";
    static constexpr float SCALE = 1.4f;
    static constexpr int ALBUM_SLOTS = 6;
    static constexpr int SINGLE_PHOTO_SLOTS = 18;
    static constexpr const char* CLEAR_SOUND = "delete_sound.wav";

    PhotoGalleryMainView();
    ~PhotoGalleryMainView() override;

    // Instantiated under the parent at (-0.01, 0.05, 0), 1.4 times its size; its bar becomes the
    // window's bar.
    static engine::Ref<PhotoGalleryMainView> Create(const engine::Ref<MovableWidget>& widget,
                                                    const engine::Ref<engine::Transform>& parent);

    // Keeps the album action and shows the Album tab; the albums come from the album model.
    void UpdateContent(AlbumClick onAlbumClick, const std::vector<AlbumInfo>& albums) override;
    void OnSelectedByPickUp() override;
    void OnDeselectedByDrop() override;
    void SetClearAllAction(Action action) override { m_ClearWidgetsAction = std::move(action); }
    void SetCloseAllAction(Action action) override { m_CloseAllWidgetsAction = std::move(action); }
    void RefreshAlbumView() override;

    // A tab's click: Album shows the folder albums, Location the city albums once the grouping
    // completes, People nothing.
    void OnClickMainItem(photo::PhotoGalleryType type);
    void OnClick(const AlbumClick& action, photo::PhotoGalleryType type);
    void QueryAddressImagesList(const std::vector<AlbumInfo>& group);
    void SetPhotoGallerySelectedState(photo::PhotoGalleryType type);
    void OnHover();
    void OnOut();
    void OnSelected();
    void OnDeselected() {}
    void OnClearWidget();
    void OnCollectWidget();
    void SetClearWidgetBtnState(bool isShow);
    void OnCloseAllPhotoWidget();
    void OnAlbumClick() {}
    // Destroys the tabs' objects.
    void ClearObjs();
    engine::Ref<engine::Transform> GetTrans() const;

    // The marked tab, none before the first list.
    std::optional<photo::PhotoGalleryType> SelectedTab() const { return m_Selected; }
    // The albums the strip shows.
    const std::vector<AlbumInfo>& Albums() const;
    const engine::Ref<photo::PhotoAlbumView>& AlbumView() const { return m_PhotoAlbumView; }
    // What a click on the album at the index does: the window's album action.
    void ClickAlbum(std::size_t index);
    bool IsHover() const { return m_IsHover; }
    bool IsClearButtonShown() const;

    void OnDestroy() override;

private:
    void InitGo(const engine::Ref<MovableWidget>& widget);
    static std::shared_ptr<photo::PhotoInfoProxy> AlbumModel();
    void ShowAlbums(const std::vector<AlbumInfo>& albums);

    engine::Ref<photo::PhotoAlbumView> m_PhotoAlbumView;
    std::map<photo::PhotoGalleryType, std::unique_ptr<photo::GalleryMainItem>> m_GalleryMainItemDic;
    std::map<photo::PhotoGalleryType, std::string> m_GalleryMainNameDic;
    Action m_ClearWidgetsAction;
    Action m_CloseAllWidgetsAction;
    engine::Ref<engine::SceneObject> m_Location, m_Album, m_People;
    engine::Ref<engine::SceneObject> m_PhotoAlbumViewRoot;
    engine::Ref<ARInteractiveItem> m_ARInteractionItem;
    engine::Ref<ARInteractiveItem> m_ClearWidgetBtn;
    engine::Ref<PhotoViewWidgetBarUI> m_PhotoView_WidgetBarUI;
    engine::Ref<ARInteractiveItem> m_CollectWidgetBtn;
    engine::Ref<engine::SceneObject> m_CollectRoot;
    engine::Ref<MovableWidget> m_Widget;
    AlbumClick m_ActionAlbumClick;
    std::shared_ptr<photo::PhotoInfoProxy> m_PhotoInfoProxy;
    bool m_IsHover = false;
    std::optional<photo::PhotoGalleryType> m_Selected;
    std::vector<AlbumInfo> m_Albums;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_SelectedToken = 0, m_DeselectedToken = 0;
};

}  // namespace dirudu
