#include "apps/photos/PhotoGalleryMainView.h"

#include <memory>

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
    return object->GetComponent<PhotoGalleryMainView>();
}

void PhotoGalleryMainView::UpdateContent(AlbumClick onAlbumClick, const std::vector<AlbumInfo>& albums) {
    m_OnAlbumClick = std::move(onAlbumClick);
    m_Albums = albums;
    for (const engine::Ref<engine::Transform>& item : m_Items)
        if (item) engine::Object::Destroy(item->sceneObject());
    m_Items.clear();
    engine::Ref<PhotoGalleryMainView> self(this);
    for (std::size_t i = 0; i < m_Albums.size(); ++i) {
        engine::Ref<engine::SceneObject> item = engine::SceneObject::Create("Album_" + m_Albums[i].name, transform());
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
