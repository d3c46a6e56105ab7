#include "apps/photos/PhotoGalleryMainView.h"

#include <memory>
#include <utility>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/GalleryMainItem.h"
#include "apps/photos/photo/PhotoAlbumView.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/templates/Templates.h"
#include "framework/uikit/SoundEffect.h"
#include "framework/views/ReferenceCollector.h"
#include "home/shell/features/photo/PhotoViewWidgetBarUI.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetBarAdapterFactoryDefault.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

const engine::Vector3 kPlacement{-0.01f, 0.05f, 0.0f};

}  // namespace

PhotoGalleryMainView::PhotoGalleryMainView() = default;
PhotoGalleryMainView::~PhotoGalleryMainView() = default;

engine::Ref<PhotoGalleryMainView> PhotoGalleryMainView::Create(const engine::Ref<MovableWidget>& widget,
                                                               const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, parent);
    if (!object) return {};
    const engine::Ref<engine::Transform> trans = object->transform();
    trans->SetLocalPosition(kPlacement);
    trans->SetLocalRotation(engine::Quaternion::identity);
    trans->SetLocalScale(trans->localScale() * SCALE);
    object->SetActive(true);
    engine::Ref<PhotoGalleryMainView> view = object->GetComponent<PhotoGalleryMainView>();
    if (view) view->InitGo(widget);
    return view;
}

void PhotoGalleryMainView::InitGo(const engine::Ref<MovableWidget>& widget) {
    m_Widget = widget;
    engine::Ref<ReferenceCollector> references = GetComponent<ReferenceCollector>();
    if (!references) return;
    m_Location = references->Get("Location");
    m_Album = references->Get("Album");
    m_People = references->Get("People");
    m_PhotoAlbumViewRoot = references->Get("PhotoAlbumView");
    m_ARInteractionItem = references->Get<ARInteractiveItem>("ARInteractionItem");
    m_ClearWidgetBtn = references->Get<ARInteractiveItem>("ClearWidgetBtn");
    m_PhotoView_WidgetBarUI = references->Get<PhotoViewWidgetBarUI>("PhotoView_WidgetBarUI");
    m_CollectWidgetBtn = references->Get<ARInteractiveItem>("CollectWidgetBtn");
    m_CollectRoot = references->Get("CollectRoot");

    engine::Ref<PhotoGalleryMainView> self(this);
    if (m_ClearWidgetBtn) {
        m_ClearWidgetBtn->OnClick.Clear();
        m_ClearWidgetBtn->OnClick.Subscribe([self] {
            if (self) self->OnClearWidget();
        });
    }
    if (m_CollectWidgetBtn) {
        m_CollectWidgetBtn->OnClick.Clear();
        m_CollectWidgetBtn->OnClick.Subscribe([self] {
            if (self) self->OnCollectWidget();
        });
    }
    if (m_CollectRoot) {
        for (int i = 0; i < ALBUM_SLOTS; ++i)
            if (engine::Ref<engine::Transform> slot = m_CollectRoot->transform()->Find("Album" + std::to_string(i)))
                PhotoViewDataManager::AddAlbumGo(i, slot->sceneObject());
        for (int i = 0; i < SINGLE_PHOTO_SLOTS; ++i)
            if (engine::Ref<engine::Transform> slot = m_CollectRoot->transform()->Find("SinglePhoto" + std::to_string(i)))
                PhotoViewDataManager::AddSinglePhotoGo(i, slot->sceneObject());
    }
    m_PhotoInfoProxy = AlbumModel();

    const std::pair<photo::PhotoGalleryType, engine::Ref<engine::SceneObject>> tabs[] = {
        {photo::PhotoGalleryType::PGT_Album, m_Album},
        {photo::PhotoGalleryType::PGT_Location, m_Location},
        {photo::PhotoGalleryType::PGT_People, m_People}};
    m_GalleryMainNameDic = {{photo::PhotoGalleryType::PGT_Album, "Album"},
                            {photo::PhotoGalleryType::PGT_Location, "Location"},
                            {photo::PhotoGalleryType::PGT_People, "People"}};
    for (const auto& [type, object] : tabs) {
        if (!object) continue;
        auto item = std::make_unique<photo::GalleryMainItem>(object);
        item->SetOnClick(
            [self](photo::PhotoGalleryType clicked) {
                if (self) self->OnClickMainItem(clicked);
            },
            type);
        item->SetText(m_GalleryMainNameDic[type]);
        m_GalleryMainItemDic[type] = std::move(item);
    }

    if (m_ARInteractionItem) {
        m_HoverToken = m_ARInteractionItem->OnHover.Subscribe([self] {
            if (self) self->OnHover();
        });
        m_OutToken = m_ARInteractionItem->OnOut.Subscribe([self] {
            if (self) self->OnOut();
        });
        m_SelectedToken = m_ARInteractionItem->OnSelected.Subscribe([self] {
            if (self) self->OnSelected();
        });
        m_DeselectedToken = m_ARInteractionItem->OnDeselected.Subscribe([self] {
            if (self) self->OnDeselected();
        });
    }
    if (widget && m_PhotoView_WidgetBarUI)
        widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                                 std::make_shared<WidgetBarAdapterFactoryDefault>(m_PhotoView_WidgetBarUI));
    if (m_PhotoAlbumViewRoot) m_PhotoAlbumView = m_PhotoAlbumViewRoot->GetComponent<photo::PhotoAlbumView>();
}

void PhotoGalleryMainView::OnDestroy() {
    if (!m_ARInteractionItem) return;
    m_ARInteractionItem->OnHover.Unsubscribe(m_HoverToken);
    m_ARInteractionItem->OnOut.Unsubscribe(m_OutToken);
    m_ARInteractionItem->OnSelected.Unsubscribe(m_SelectedToken);
    m_ARInteractionItem->OnDeselected.Unsubscribe(m_DeselectedToken);
}

void PhotoGalleryMainView::OnClickMainItem(photo::PhotoGalleryType type) {
    switch (type) {
    case photo::PhotoGalleryType::PGT_Location: {
        SetPhotoGallerySelectedState(type);
        if (!m_PhotoInfoProxy) m_PhotoInfoProxy = AlbumModel();
        if (!m_PhotoInfoProxy) return;
        engine::Ref<PhotoGalleryMainView> self(this);
        m_PhotoInfoProxy->QuerySameAddressImageGroupList([self](const std::vector<AlbumInfo>& group) {
            if (self) self->QueryAddressImagesList(group);
        });
        return;
    }
    case photo::PhotoGalleryType::PGT_Album: OnClick(m_ActionAlbumClick, type); return;
    case photo::PhotoGalleryType::PGT_People: return;
    }
}

void PhotoGalleryMainView::QueryAddressImagesList(const std::vector<AlbumInfo>&) {
    OnClick(m_ActionAlbumClick, photo::PhotoGalleryType::PGT_Location);
}

void PhotoGalleryMainView::OnClick(const AlbumClick& action, photo::PhotoGalleryType type) {
    SetPhotoGallerySelectedState(type);
    if (m_PhotoAlbumViewRoot) m_PhotoAlbumViewRoot->SetActive(true);
    if (!m_PhotoAlbumView && m_PhotoAlbumViewRoot)
        m_PhotoAlbumView = m_PhotoAlbumViewRoot->GetComponent<photo::PhotoAlbumView>();
    if (m_PhotoAlbumView) m_PhotoAlbumView->InitIndex();
    m_ActionAlbumClick = action;
    if (!m_PhotoInfoProxy) m_PhotoInfoProxy = AlbumModel();
    if (!m_PhotoInfoProxy || type == photo::PhotoGalleryType::PGT_People) return;
    ShowAlbums(type == photo::PhotoGalleryType::PGT_Location ? m_PhotoInfoProxy->GetLocationAlbumList()
                                                              : m_PhotoInfoProxy->GetDefaultAlbumList(nullptr));
}

void PhotoGalleryMainView::SetPhotoGallerySelectedState(photo::PhotoGalleryType type) {
    m_Selected = type;
    for (const auto& [tabType, item] : m_GalleryMainItemDic) item->SetSelected(type);
}

void PhotoGalleryMainView::UpdateContent(AlbumClick onAlbumClick, const std::vector<AlbumInfo>&) {
    m_ActionAlbumClick = std::move(onAlbumClick);
    OnClick(m_ActionAlbumClick, photo::PhotoGalleryType::PGT_Album);
}

void PhotoGalleryMainView::RefreshAlbumView() {
    if (m_PhotoAlbumView) m_PhotoAlbumView->RefreshAlbumViewByRemovePhoto();
}

const std::vector<AlbumInfo>& PhotoGalleryMainView::Albums() const {
    return m_PhotoAlbumView ? m_PhotoAlbumView->AlbumInfos() : m_Albums;
}

std::shared_ptr<photo::PhotoInfoProxy> PhotoGalleryMainView::AlbumModel() {
    std::shared_ptr<photo::PhotoFacade> facade = photo::PhotoFacade::GetInstance();
    return facade ? facade->RetrieveProxy<photo::PhotoInfoProxy>(photo::PhotoInfoProxy::NAME) : nullptr;
}

void PhotoGalleryMainView::ShowAlbums(const std::vector<AlbumInfo>& albums) {
    // An empty list leaves the strip as it is.
    if (albums.empty()) return;
    m_Albums = albums;
    if (!m_PhotoAlbumView) return;
    // A cell's album opens with its window hung on this view.
    engine::Ref<PhotoGalleryMainView> self(this);
    m_PhotoAlbumView->UpdateAlbumInfos(
        [self](const engine::Ref<engine::Transform>&, const AlbumInfo& album) {
            if (self && self->m_ActionAlbumClick) self->m_ActionAlbumClick(self->transform(), album);
        },
        albums);
}

void PhotoGalleryMainView::ClickAlbum(std::size_t index) {
    const std::vector<AlbumInfo>& albums = Albums();
    if (index < albums.size() && m_ActionAlbumClick) m_ActionAlbumClick(transform(), albums[index]);
}

void PhotoGalleryMainView::OnHover() {
    SetClearWidgetBtnState(true);
    if (m_CollectWidgetBtn) m_CollectWidgetBtn->sceneObject()->SetActive(false);
    if (m_PhotoAlbumView) m_PhotoAlbumView->SetObjState(true);
    m_IsHover = true;
}

void PhotoGalleryMainView::OnOut() {
    SetClearWidgetBtnState(false);
    if (m_CollectWidgetBtn) m_CollectWidgetBtn->sceneObject()->SetActive(false);
    if (m_PhotoAlbumView) m_PhotoAlbumView->SetObjState(false);
    m_IsHover = false;
}

void PhotoGalleryMainView::OnSelected() {
    if (m_Widget) m_Widget->SetMoveTipsHide();
}

void PhotoGalleryMainView::OnSelectedByPickUp() {
    if (m_PhotoAlbumView) m_PhotoAlbumView->OnSelected();
    SetClearWidgetBtnState(false);
}

void PhotoGalleryMainView::OnDeselectedByDrop() {
    if (m_PhotoAlbumView) m_PhotoAlbumView->OnDeselected();
    if (m_IsHover) SetClearWidgetBtnState(true);
}

void PhotoGalleryMainView::OnClearWidget() {
    if (m_ClearWidgetsAction) m_ClearWidgetsAction();
    SoundEffect::Play(CLEAR_SOUND, 1.0f, 0.0f, 1.0f, false, nullptr);
}

void PhotoGalleryMainView::OnCollectWidget() { PhotoViewDataManager::CollectPhoto(); }

void PhotoGalleryMainView::SetClearWidgetBtnState(bool isShow) {
    if (m_ClearWidgetBtn) m_ClearWidgetBtn->sceneObject()->SetActive(isShow);
}

bool PhotoGalleryMainView::IsClearButtonShown() const {
    return m_ClearWidgetBtn && m_ClearWidgetBtn->sceneObject()->activeSelf();
}

void PhotoGalleryMainView::OnCloseAllPhotoWidget() {
    if (m_CloseAllWidgetsAction) m_CloseAllWidgetsAction();
}

void PhotoGalleryMainView::ClearObjs() {
    for (const auto& [type, item] : m_GalleryMainItemDic) item->ClearObj();
    m_GalleryMainItemDic.clear();
}

engine::Ref<engine::Transform> PhotoGalleryMainView::GetTrans() const { return transform(); }

}  // namespace dirudu
