#pragma once

#include <cstdint>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCenter.h"
#include "framework/messages/MessageHandler.h"
#include "home/shell/features/photo/AlbumInfo.h"
#include "home/shell/window/WidgetContent.h"

namespace mvc {
class Facade;
}

namespace dirudu {

class PhotoGalleryMainViewBase;
class PhotoThumbnailListViewBase;

// The photo application's window: the album view, and a grid per opened album (at most the
// book's maximum; one more is refused with a timed dialog). Grids hang on an anchor beside the
// window while they are detached from it.
class PhotoWidgetContent : public WidgetContent, public MessageHandler::IHandler {
public:
    static constexpr const char* LOAD_ALBUM_LIST_COMMAND = "LOAD_ALBUM_LIST_COMMAND";
    static constexpr const char* REFRESH_ALBUM_LIST_MSG = "REFRESH_ALBUM_LIST_MSG";
    static constexpr const char* ANCHOR_NAME = "PhotoThumbnailListViewAnchor";
    static constexpr const char* EVENT_START = "vezaruvuzer_photos_start";
    static constexpr const char* EVENT_CLOSE = "vezaruvuzer_photos_close";

    explicit PhotoWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~PhotoWidgetContent() override;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;
    void OnPickUp() override;
    void OnDrop() override;
    void OnCollect() override;
    void OnLeftTheater() override;
    void HandleMessage(MessageHandler::Message& msg) override;
    void DisAttachAll();
    void CollectAndAttachAll();

    // An album of the album view was clicked.
    void OnAlbumClick(const engine::Ref<engine::Transform>& parentTrans, const AlbumInfo& info);

    const engine::Ref<engine::Transform>& ThumbnailAnchor() const { return m_PhotoThumbnailListViewAnchor; }
    const engine::Ref<PhotoThumbnailListViewBase>& LastThumbnailView() const { return m_PhotoThumbnailListView; }
    const engine::Ref<PhotoGalleryMainViewBase>& MainView() const { return m_PhotoGalleryMainView; }

private:
    void CreateThumbnailAnchor();
    void SendEndAnalytics();
    void OnReadyToQuit(const std::any& sender, const EventCenter::Args& args);
    void OnAllCollectFinished(const std::any& sender, const EventCenter::Args& args);

    std::shared_ptr<mvc::Facade> m_Facade;
    // The album list is answered a few frames later: the command holds the handler weakly.
    std::shared_ptr<MessageHandler> m_Handler;
    engine::Ref<engine::SceneObject> m_Offset;
    engine::Ref<engine::Transform> m_PhotoThumbnailListViewAnchor;
    engine::Ref<PhotoThumbnailListViewBase> m_PhotoThumbnailListView;
    engine::Ref<PhotoGalleryMainViewBase> m_PhotoGalleryMainView;
    engine::Vector3 m_OffsetPos{0, 0, -0.2f};
    engine::Vector3 m_PhotoThumbnailPos;
    int m_ThumbnailViewMaxDialogID = -1;
    std::int64_t m_PhotoWidgetContentTime = 0;
};

}  // namespace dirudu
