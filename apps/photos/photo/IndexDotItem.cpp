/*
 * Shows or hides the dot's selected mark, whose active flag is the one record of the selection;
 * without a mark the dot reads as unselected.
 */
#include "apps/photos/photo/IndexDotItem.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace dirudu::photo {

void IndexDotItem::SetSelectedState(bool isSelected) {
    if (m_IndexDotSelectedObj) m_IndexDotSelectedObj->SetActive(isSelected);
}

bool IndexDotItem::IsSelected() const { return m_IndexDotSelectedObj && m_IndexDotSelectedObj->activeSelf(); }

void IndexDotItem::CloseUI() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu::photo
