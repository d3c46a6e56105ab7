/*
 * Binds a tab's behaviour to the parts of its template object. Init looks the parts up and
 * subscribes to the button; a click then passes the tab's type to the stored action. Parts that
 * are not found stay empty, and the methods that use them do nothing.
 */
#include "apps/photos/photo/GalleryMainItem.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/views/ReferenceCollector.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu::photo {

GalleryMainItem::GalleryMainItem(const engine::Ref<engine::SceneObject>& go) { Init(go); }

GalleryMainItem::~GalleryMainItem() {
    // The handler holds a bare pointer to this item, so it must be removed before the item goes.
    if (m_GalleryMainItem) m_GalleryMainItem->OnClick.Unsubscribe(m_ClickToken);
}

void GalleryMainItem::Init(const engine::Ref<engine::SceneObject>& go) {
    m_Obj = go;
    if (!go) return;
    engine::Ref<ReferenceCollector> references = go->GetComponent<ReferenceCollector>();
    if (!references) return;
    m_GalleryMainItem = references->Get<ARInteractiveItem>("GalleryMainItem");
    m_ItemText = references->Get<engine::Text>("ItemText");
    m_SelectedBg = references->Get("SelectedBg");
    if (!m_GalleryMainItem) return;
    m_ClickToken = m_GalleryMainItem->OnClick.Subscribe([this] { OnClick(); });
}

void GalleryMainItem::SetOnClick(std::function<void(PhotoGalleryType)> action, PhotoGalleryType type) {
    // Sets the action and the type together. Until this is called the type is the album one, and
    // clicks go nowhere.
    m_Action = std::move(action);
    m_Type = type;
}

void GalleryMainItem::SetSelected(PhotoGalleryType type) {
    if (m_SelectedBg) m_SelectedBg->SetActive(type == m_Type);
}

// The mark's own active state is the only record of the selection, so a tab without a mark is
// never selected.
bool GalleryMainItem::IsSelected() const { return m_SelectedBg && m_SelectedBg->activeSelf(); }

void GalleryMainItem::OnClick() {
    if (m_Action) m_Action(m_Type);
}

void GalleryMainItem::SetText(const std::string& text) {
    if (m_ItemText) m_ItemText->SetText(text);
}

void GalleryMainItem::ClearObj() {
    // Unsubscribed before the object is destroyed, so the button can no longer call this item.
    if (m_GalleryMainItem) m_GalleryMainItem->OnClick.Unsubscribe(m_ClickToken);
    if (m_Obj) engine::Object::Destroy(m_Obj);
    m_Obj = {};
}

}  // namespace dirudu::photo
