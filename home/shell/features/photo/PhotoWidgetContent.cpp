/*
 * Runs the photo window from building to closing. Init builds the album view; OnOpen asks the
 * facade for the albums, and the answer arrives in HandleMessage, which fills the view and routes
 * album clicks to OnAlbumClick. That takes a recycled grid or builds one and enters it in the
 * PhotoViews book, so collecting, detaching and closing go through the book and not through a list
 * kept here. OnClose undoes the listeners and the anchor, and ends the analytics span begun by
 * OnOpen.
 */
#include "home/shell/features/photo/PhotoWidgetContent.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/Constant.h"
#include "framework/time/TimeUtility.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/features/photo/PhotoViews.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "ui/localization/Localization.h"

namespace dirudu {

// The facade is fetched once, here: if no photo application is registered by now, m_Facade stays
// null and OnOpen never asks for albums.
PhotoWidgetContent::PhotoWidgetContent(std::shared_ptr<AppInfo> appInfo)
    : WidgetContent(std::move(appInfo)), m_Handler(std::make_shared<MessageHandler>(*this)) {
    if (PhotoViews* views = PhotoViews::Current()) m_Facade = views->Facade();
}

PhotoWidgetContent::~PhotoWidgetContent() = default;

void PhotoWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(engine::Vector3(1.377f, 0.867f, 0.204f));
    widget->SetMoveTipsShow();
    m_Offset = engine::SceneObject::Create("Offset", widget->transform());
    m_Offset->transform()->SetLocalPosition(engine::Vector3(-0.05f, 0.094f, 0));
    // Needs m_Offset in place, since the anchor's position is worked out from it.
    CreateThumbnailAnchor();
    if (PhotoViews* views = PhotoViews::Current()) {
        m_PhotoGalleryMainView = views->CreateGalleryMainView(widget, m_Offset->transform());
        if (m_PhotoGalleryMainView) {
            // Looks the application up at each call instead of capturing the pointer, because the
            // view keeps these actions after Init returns.
            const auto removeAll = [] {
                if (PhotoViews* current = PhotoViews::Current()) {
                    current->RemoveAllPhotoThumbnailListView();
                    current->RemoveAllPhotoSingleListView();
                }
            };
            m_PhotoGalleryMainView->SetClearAllAction(removeAll);
            m_PhotoGalleryMainView->SetCloseAllAction(removeAll);
        }
    }
    if (widget->moveableObject()) widget->moveableObject()->enableScale = true;
    // Narrows the anchor in x; its y and z scale stay as they were.
    if (engine::Ref<engine::Transform> topCenter = widget->GetAnchor(MovableWidget::AnchorEnum::FrontTopCenter)) {
        engine::Vector3 scale = topCenter->localScale();
        scale.x = 0.9f;
        topCenter->SetLocalScale(scale);
    }
}

// Does nothing while an anchor exists, so the call in OnOpen keeps the one Init made and builds a
// new one after a close. The anchor is a sibling of the window, not a child, so it does not follow
// the window's moves.
void PhotoWidgetContent::CreateThumbnailAnchor() {
    if (m_PhotoThumbnailListViewAnchor || !RelatedWidget || !m_Offset) return;
    engine::Ref<engine::SceneObject> anchor =
        engine::SceneObject::Create(ANCHOR_NAME, RelatedWidget->transform()->parent());
    // World position plus an offset along the world axes, not the window's. With an unrotated,
    // unscaled window at the origin this gives (-0.05, 0.094, -0.2). It is not updated when the
    // window moves later.
    m_PhotoThumbnailPos = m_Offset->transform()->position() + m_OffsetPos;
    anchor->transform()->SetPosition(m_PhotoThumbnailPos);
    m_PhotoThumbnailListViewAnchor = anchor->transform();
}

void PhotoWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    ZVLogger::Info("[PhotoWidgetContent] OnOpen");
    // The anchor goes with every close; a window opened again needs a new one for its grids.
    CreateThumbnailAnchor();
    // Passed weakly, so an answer that comes after this content is destroyed finds no handler.
    if (m_Facade) m_Facade->SendNotification(LOAD_ALBUM_LIST_COMMAND, std::weak_ptr<MessageHandler>(m_Handler));
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_Application_ReadyToQuit,
                              EventCenter::Handler(this, &PhotoWidgetContent::OnReadyToQuit));
        bus->AddEventListener(MovableWidget::WIDGET_ALL_COLLECT_FINISHED,
                              EventCenter::Handler(this, &PhotoWidgetContent::OnAllCollectFinished));
    }
    // Start of the open span; SendEndAnalytics subtracts it from the time at the end.
    m_PhotoWidgetContentTime = TimeUtility::UnscaledTimeL();
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogStartEvent(EVENT_START);
    // Multiplies the scale the window has now: 0.8 becomes 1.2.
    if (RelatedWidget) RelatedWidget->transform()->SetLocalScale(RelatedWidget->transform()->localScale() * 1.5f);
}

// The body must hold exactly a std::vector<AlbumInfo>; the pointer form of any_cast yields null
// for another type, and the message is then ignored instead of throwing.
void PhotoWidgetContent::HandleMessage(MessageHandler::Message& msg) {
    if (msg.Name() != REFRESH_ALBUM_LIST_MSG || !m_PhotoGalleryMainView) return;
    const auto* albums = std::any_cast<std::vector<AlbumInfo>>(&msg.Body());
    if (albums == nullptr) return;
    m_PhotoGalleryMainView->UpdateContent(
        [this](const engine::Ref<engine::Transform>& parent, const AlbumInfo& info) { OnAlbumClick(parent, info); },
        *albums);
}

// Opens a grid for the clicked album while the book has room, otherwise shows the limit dialog.
// There is no check here for an album that is already open.
void PhotoWidgetContent::OnAlbumClick(const engine::Ref<engine::Transform>& parentTrans, const AlbumInfo& info) {
    PhotoViews* views = PhotoViews::Current();
    if (views == nullptr) return;
    if (views->IsCanCreateThumbnailView()) {
        engine::Ref<PhotoThumbnailListViewBase> grid = views->GetThumbnailView();
        if (grid) {
            // A recycled grid still has its former place and state, so it is moved, picked up and
            // shown again before it gets the new album.
            grid->SetPos(parentTrans, m_PhotoThumbnailPos);
            grid->OnTriggerAutoSelect();
            grid->SetViewState(true);
        } else {
            grid = views->CreateThumbnailView(m_PhotoThumbnailListViewAnchor, parentTrans);
        }
        if (!grid) return;
        // Closing goes through the book, so the grid's entry is removed along with it.
        grid->SetCloseAction([grid] {
            if (PhotoViews* current = PhotoViews::Current()) current->RemovePhotoThumbnailListView(grid);
        });
        views->AddPhotoThumbnailListView(grid);
        m_PhotoThumbnailListView = grid;
        grid->UpdateContent(info);
        return;
    }
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    // The ID starts at -1, meaning no dialog was shown yet. An old ID whose dialog is gone no
    // longer blocks a new one.
    if (!container) return;
    // One refusal at a time: the dialog of the last one may still be up or waiting.
    if (m_ThumbnailViewMaxDialogID >= 0 && container->GetDialog<BaseDialog>(m_ThumbnailViewMaxDialogID)) return;
    const std::string text =
        StringUtility::Format(Localization::GetText("photogallery_album_quantitylimit"), views->ThumbnailMaxCount());
    if (engine::Ref<MessageDialog_Common> dialog =
            MessageDialog_Common::Builder().SetMessage(text).SetAliveTimeout(3.0f).Create(container))
        m_ThumbnailViewMaxDialogID = dialog->id;
}

void PhotoWidgetContent::OnPickUp() {
    WidgetContent::OnPickUp();
    if (m_PhotoGalleryMainView) m_PhotoGalleryMainView->OnSelectedByPickUp();
}

void PhotoWidgetContent::OnDrop() {
    WidgetContent::OnDrop();
    if (m_PhotoGalleryMainView) m_PhotoGalleryMainView->OnDeselectedByDrop();
}

// First half of a collect: the grids join the window, and OnAllCollectFinished puts them back on
// the anchor.
void PhotoWidgetContent::OnCollect() { CollectAndAttachAll(); }

void PhotoWidgetContent::CollectAndAttachAll() {
    if (PhotoViews* views = PhotoViews::Current()) views->CollectAndAttachAll();
}

// The anchor is empty between OnClose and the next OnOpen, so detaching belongs to an open window.
void PhotoWidgetContent::DisAttachAll() {
    if (PhotoViews* views = PhotoViews::Current()) views->DisAttachAll(m_PhotoThumbnailListViewAnchor);
}

void PhotoWidgetContent::OnLeftTheater() { DisAttachAll(); }

// The views pointer is looked up once and used on both sides of the base close. Grids and single
// views are removed before their anchor is destroyed.
void PhotoWidgetContent::OnClose() {
    PhotoViews* views = PhotoViews::Current();
    if (views != nullptr) views->DestroyPhotoTextureLoader();
    WidgetContent::OnClose();
    if (views != nullptr) {
        views->RemoveAllPhotoThumbnailListView();
        views->RemoveAllPhotoSingleListView();
        views->ClearDic();
    }
    if (m_PhotoThumbnailListViewAnchor) engine::Object::Destroy(m_PhotoThumbnailListViewAnchor->sceneObject());
    // Cleared so that CreateThumbnailAnchor sees no anchor and builds one on the next open.
    m_PhotoThumbnailListViewAnchor = {};
    ZVLogger::Info("[PhotoWidgetContent] OnClose");
    SendEndAnalytics();
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        // The object and method must be the same pair that OnOpen registered for the listener to
        // be found.
        bus->RemoveEventListener(Constant::Event_Application_ReadyToQuit,
                                 EventCenter::Handler(this, &PhotoWidgetContent::OnReadyToQuit));
        bus->RemoveEventListener(MovableWidget::WIDGET_ALL_COLLECT_FINISHED,
                                 EventCenter::Handler(this, &PhotoWidgetContent::OnAllCollectFinished));
    }
}

// Sends the time since OnOpen as the duration: opened at 5000 and ended at 65000, it reports
// 60000.
void PhotoWidgetContent::SendEndAnalytics() {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics == nullptr) return;
    Bundle bundle;
    bundle.SetValue<std::int64_t>("duration", TimeUtility::UnscaledTimeL() - m_PhotoWidgetContentTime);
    m_PhotoWidgetContentTime = 0;
    analytics->LogEndEvent(EVENT_CLOSE, EVENT_START, &bundle);
}

void PhotoWidgetContent::OnReadyToQuit(const std::any&, const EventCenter::Args&) { SendEndAnalytics(); }

void PhotoWidgetContent::OnAllCollectFinished(const std::any&, const EventCenter::Args&) { DisAttachAll(); }

}  // namespace dirudu
