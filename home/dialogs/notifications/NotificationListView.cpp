/*
 * Makes a card from the first template, parents it under m_Content, fills it and returns its cell.
 * The result is empty when no object could be made, and also when the object has no cell
 * component, though it is then already parented.
 */
#include "home/dialogs/notifications/NotificationListView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/notifications/NotificationListCellView.h"

namespace dirudu {

std::string NotificationListView::GetPrefab() const { return m_CellPrefabs.empty() ? std::string() : m_CellPrefabs.front(); }

engine::Ref<NotificationListCellView> NotificationListView::AddNotification(const NotificationInfo& notificationInfo) {
    engine::Ref<engine::SceneObject> card = engine::Templates::Instantiate(GetPrefab());
    if (!card) return {};
    card->transform()->SetParent(m_Content, false);
    engine::Ref<NotificationListCellView> cell = card->GetComponent<NotificationListCellView>();
    if (cell) cell->UpdateContent(notificationInfo);
    return cell;
}

}  // namespace dirudu
