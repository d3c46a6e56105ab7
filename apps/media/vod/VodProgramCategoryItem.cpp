/*
 * Runs one category button of the film window: it reports a press, switches between two film lists
 * and asks the shown one for its first page. Name and channel from SetName decide what a press
 * loads. Every frame the button's opacity is set anew from its distance to a reference transform.
 */
#include "apps/media/vod/VodProgramCategoryItem.h"

#include <algorithm>

#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/CategroyFilmItemsHandle.h"
#include "apps/media/windows/HandleViews.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"

namespace dirudu {

float VodProgramCategoryItem::CategoryAlpha(float distance) {
    if (1.1f - distance * beishu > 0.55f) return 1.0f;
    // Far past the bar's end the fade would go below 0.
    return std::clamp((1430.0f - distance) / 320.0f, 0.0f, 1.0f);
}

void VodProgramCategoryItem::Start() {
    engine::Ref<VodProgramCategoryItem> self(this);
    if (m_BtnView) m_BtnView->SetAction([self] {
        if (self) self->OnClickBtn();
    });
}

void VodProgramCategoryItem::SetName(VodChannelType type, const std::string& name) {
    m_VodChannelType = type;
    m_BtnName = name;
    if (m_BtnView) m_BtnView->SetText(name);
}

void VodProgramCategoryItem::SetItemState(bool isSeleted) {
    if (m_BtnView) m_BtnView->SetTextObjState(isSeleted);
}

void VodProgramCategoryItem::OnClickBtn() {
    if (m_Action) m_Action(m_VodChannelType, m_BtnName);
    // Comes after the action, so this item ends up selected whatever the action did to its state.
    SetItemState(true);
    const bool trends = m_BtnName == LiveInfoProxy::TrendsStr;
    const engine::Ref<CategroyFilmItemsHandle>& shown = trends ? m_TrandHandle : m_Handle;
    const engine::Ref<CategroyFilmItemsHandle>& hidden = trends ? m_Handle : m_TrandHandle;
    // Done before the check below, so the other list disappears even if there is none to show in
    // its place.
    if (hidden) hidden->sceneObject()->SetActive(false);
    if (!shown) return;
    shown->sceneObject()->SetActive(true);
    // The trends list is asked for with an empty category name, the others with the button's own;
    // both start at page 1.
    shown->GetCategoryDataInit(m_VodChannelType, trends ? std::string() : m_BtnName, 1, LiveInfoProxy::VodPrePageCount);
}

void VodProgramCategoryItem::Update() { HandleCanvasGroup(); }

void VodProgramCategoryItem::HandleCanvasGroup() {
    // Without the reference or the group the opacity stays as it was.
    if (!m_StandardTrans || !m_CanvasGroup) return;
    const engine::Vector3 local = m_StandardTrans->InverseTransformPoint(transform()->position());
    m_CanvasGroup->SetAlpha(CategoryAlpha(engine::Vector3::Distance(m_StandardTrans->position(), local)));
}

void VodProgramCategoryItem::CloseUI() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu
