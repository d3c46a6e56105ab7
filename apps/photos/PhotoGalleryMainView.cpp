#include "apps/photos/PhotoGalleryMainView.h"

#include <memory>

#include "apps/photos/PhotoViewDataManager.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoInfoProxy.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "home/shell/features/photo/PhotoViewWidgetBarUI.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetBarAdapterFactoryDefault.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

constexpr float kAlbumSpacing = 0.25f;

}  // namespace

engine::Ref<PhotoGalleryMainView> PhotoGalleryMainView::Create(const engine::Ref<MovableWidget>& widget,
                                                               const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, parent);
    if (!object) return {};
    object->transform()->SetLocalScale(engine::Vector3::one * SCALE);
    if (engine::Ref<PhotoViewWidgetBarUI> bar = object->GetComponentInChildren<PhotoViewWidgetBarUI>(true))
        widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                                 std::make_shared<WidgetBarAdapterFactoryDefault>(bar));
    engine::Ref<PhotoGalleryMainView> view = object->GetComponent<PhotoGalleryMainView>();
    if (view) view->InitGo();
    return view;
}

void PhotoGalleryMainView::InitGo() {
    m_AlbumViewRoot = transform()->Find("PhotoAlbumView");
    if (engine::Ref<engine::Transform> collect = transform()->Find("CollectRoot")) {
        for (int i = 0; i < ALBUM_SLOTS; ++i)
            if (engine::Ref<engine::Transform> slot = collect->Find("Album" + std::to_string(i)))
                PhotoViewDataManager::AddAlbumGo(i, slot->sceneObject());
        for (int i = 0; i < SINGLE_PHOTO_SLOTS; ++i)
            if (engine::Ref<engine::Transform> slot = collect->Find("SinglePhoto" + std::to_string(i)))
                PhotoViewDataManager::AddSinglePhotoGo(i, slot->sceneObject());
    }
    engine::Ref<PhotoGalleryMainView> self(this);
    const std::pair<const char*, photo::PhotoGalleryType> tabs[] = {{"Album", photo::PhotoGalleryType::PGT_Album},
                                                                   {"Location", photo::PhotoGalleryType::PGT_Location},
                                                                   {"People", photo::PhotoGalleryType::PGT_People}};
    for (const auto& [name, type] : tabs) {
        engine::Ref<engine::Transform> tab = transform()->Find(name);
        if (!tab) continue;
        if (engine::Ref<ARInteractiveItem> item = tab->sceneObject()->GetComponent<ARInteractiveItem>())
            item->OnClick.Subscribe([self, type = type] {
                if (self) self->OnClickMainItem(type);
            });
    }
}

void PhotoGalleryMainView::OnClickMainItem(photo::PhotoGalleryType type) {
    switch (type) {
    case photo::PhotoGalleryType::PGT_Location: {
        SetPhotoGallerySelectedState(type);
        std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel();
        if (!model) return;
        engine::Ref<PhotoGalleryMainView> self(this);
        model->QuerySameAddressImageGroupList([self](const std::vector<AlbumInfo>& group) {
            if (self) self->QueryAddressImagesList(group);
        });
        return;
    }
    case photo::PhotoGalleryType::PGT_Album: OnClick(m_OnAlbumClick, type); return;
    case photo::PhotoGalleryType::PGT_People: return;
    }
}

void PhotoGalleryMainView::QueryAddressImagesList(const std::vector<AlbumInfo>& group) {
    (void)group;
    OnClick(m_OnAlbumClick, photo::PhotoGalleryType::PGT_Location);
}

void PhotoGalleryMainView::OnClick(const AlbumClick& action, photo::PhotoGalleryType type) {
    SetPhotoGallerySelectedState(type);
    if (m_AlbumViewRoot) m_AlbumViewRoot->sceneObject()->SetActive(true);
    m_OnAlbumClick = action;
    std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel();
    if (!model || type == photo::PhotoGalleryType::PGT_People) return;
    ShowAlbums(type == photo::PhotoGalleryType::PGT_Location ? model->GetLocationAlbumList()
                                                              : model->GetDefaultAlbumList(nullptr));
}

void PhotoGalleryMainView::SetPhotoGallerySelectedState(photo::PhotoGalleryType type) {
    m_Selected = type;
    const std::pair<const char*, photo::PhotoGalleryType> tabs[] = {{"Album", photo::PhotoGalleryType::PGT_Album},
                                                                   {"Location", photo::PhotoGalleryType::PGT_Location},
                                                                   {"People", photo::PhotoGalleryType::PGT_People}};
    for (const auto& [name, tabType] : tabs)
        if (engine::Ref<engine::Transform> tab = transform()->Find(name))
            if (engine::Ref<engine::Transform> selected = tab->Find(SELECTED_NAME))
                selected->sceneObject()->SetActive(tabType == type);
}

void PhotoGalleryMainView::UpdateContent(AlbumClick onAlbumClick, const std::vector<AlbumInfo>& albums) {
    m_OnAlbumClick = std::move(onAlbumClick);
    // The album model's published list ("All Photos" made, sorted), else what the window passed.
    std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel();
    if (!model) {
        SetPhotoGallerySelectedState(photo::PhotoGalleryType::PGT_Album);
        ShowAlbums(albums);
        return;
    }
    OnClick(m_OnAlbumClick, photo::PhotoGalleryType::PGT_Album);
}

void PhotoGalleryMainView::RefreshAlbumView() {
    std::shared_ptr<photo::PhotoInfoProxy> model = AlbumModel();
    if (!model || m_Selected == photo::PhotoGalleryType::PGT_People) return;
    ShowAlbums(m_Selected == photo::PhotoGalleryType::PGT_Location ? model->GetLocationAlbumList()
                                                                   : model->GetDefaultAlbumList(nullptr));
}

std::shared_ptr<photo::PhotoInfoProxy> PhotoGalleryMainView::AlbumModel() {
    std::shared_ptr<photo::PhotoFacade> facade = photo::PhotoFacade::GetInstance();
    return facade ? facade->RetrieveProxy<photo::PhotoInfoProxy>(photo::PhotoInfoProxy::NAME) : nullptr;
}

void PhotoGalleryMainView::ShowAlbums(const std::vector<AlbumInfo>& albums) {
    // An empty list leaves the albums shown as they are.
    if (albums.empty()) return;
    m_Albums = albums;
    for (const engine::Ref<engine::Transform>& item : m_Items)
        if (item) engine::Object::Destroy(item->sceneObject());
    m_Items.clear();
    engine::Ref<PhotoGalleryMainView> self(this);
    for (std::size_t i = 0; i < m_Albums.size(); ++i) {
        const std::string name = m_Albums[i].type == photo::PhotoGalleryType::PGT_Location ? m_Albums[i].city
                                                                                             : m_Albums[i].bucketDisplayName;
        engine::Ref<engine::SceneObject> item =
            engine::SceneObject::Create("Album_" + name, m_AlbumViewRoot ? m_AlbumViewRoot : transform());
        item->transform()->SetLocalPosition(engine::Vector3(0, -kAlbumSpacing * static_cast<float>(i), 0));
        item->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.2f, 0.2f, 0.01f));
        item->AddComponent<ARInteractiveItem>()->OnClick.Subscribe([self, i] {
            if (self) self->ClickAlbum(i);
        });
        m_Items.push_back(item->transform());
    }
}

void PhotoGalleryMainView::ClickAlbum(std::size_t index) {
    if (index < m_Albums.size() && m_OnAlbumClick) m_OnAlbumClick(transform(), m_Albums[index]);
}

void PhotoGalleryMainView::ClearAll() {
    if (m_ClearAll) m_ClearAll();
}

void PhotoGalleryMainView::CloseAll() {
    if (m_CloseAll) m_CloseAll();
}

}  // namespace dirudu
