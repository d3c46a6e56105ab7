/*
 * Wires the floating views' bars to themselves as owner, then turns move clicks into a pick-up and
 * close clicks into a removal from the PhotoViews book.
 */
#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"

#include "home/shell/features/photo/PhotoViews.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void PhotoSingleViewWidgetBarUI::Start() { WireButtons(engine::Ref<engine::Object>(this)); }

void PhotoSingleViewWidgetBarUI::OnMoveBtnDown() {
    if (m_InterItem) m_InterItem->TriggerAutoSelect();
}

// Same as the press handler, since WireButtons subscribes just one of the two, depending on the
// design.
void PhotoSingleViewWidgetBarUI::OnMoveBtnClick() {
    if (m_InterItem) m_InterItem->TriggerAutoSelect();
}

void PhotoSingleListViewWidgetBarUI::OnCloseBtnClick() {
    if (PhotoViews* views = PhotoViews::Current()) views->RemovePhotoSingleListView(m_SingleListView);
}

void PhotoThumbnailWidgetBarUI::OnCloseBtnClick() {
    if (PhotoViews* views = PhotoViews::Current()) views->RemovePhotoThumbnailListView(m_ThumbnailView);
}

}  // namespace dirudu
